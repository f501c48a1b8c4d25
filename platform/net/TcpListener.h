#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Socket.h"

namespace net {

// A listening TCP socket on one local address, for small local servers and tests.
class TcpListener {
 public:
  // Port 0 picks a free port. Empty when the address cannot be bound; error says why.
  static std::optional<TcpListener> Listen(std::string_view address, uint16_t port,
                                           std::string* error = nullptr);

  uint16_t port() const { return port_; }
  // Waits for one client; an invalid socket on timeout, stop or error.
  Socket Accept(Deadline deadline, const StopSignal* stop);
  void Close() { socket_.Close(); }

 private:
  TcpListener(Socket socket, uint16_t port) : socket_(std::move(socket)), port_(port) {}
  Socket socket_;
  uint16_t port_ = 0;
};

}  // namespace net
