#pragma once

#include <cstddef>
#include <string_view>

#include "platform/net/NetStatus.h"
#include "platform/net/Wait.h"

namespace net {

// An owned socket descriptor, closed with the object.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() { Close(); }
  Socket(Socket&& o) noexcept;
  Socket& operator=(Socket&& o) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Close();

  // Sends all of data before the deadline (the socket is non-blocking).
  NetStatus SendAll(std::string_view data, Deadline deadline, const StopSignal* stop);

 private:
  int fd_ = -1;
};

bool SetNonBlocking(int fd);

}  // namespace net
