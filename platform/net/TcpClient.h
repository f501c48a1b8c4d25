#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/net/HostPort.h"
#include "platform/net/NetStatus.h"
#include "platform/net/Resolver.h"
#include "platform/net/Socket.h"

namespace net {

// The limits of one exchange: name resolution and connecting share the connect
// deadline; the whole read, however the bytes trickle in, has one deadline of its own.
struct ExchangeLimits {
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds readTimeout{3000};
  size_t maxReplyBytes = 4096;
};

struct ExchangeResult {
  NetStatus status = NetStatus::ConnectFailed;
  std::string reply;
};

// A TCP client for short exchanges with small servers: connect, then read until
// the server closes the connection.
class TcpClient {
 public:
  explicit TcpClient(Resolver resolver = Resolver()) : resolver_(std::move(resolver)) {}

  // Connects to the first address of the host that answers and reads everything
  // it sends. Any status but Ok is a failure; an Ok reply may be empty.
  ExchangeResult ReadAll(const HostPort& endpoint, const ExchangeLimits& limits,
                         const StopSignal* stop) const;

  // Connects within the deadline; the socket is non-blocking.
  NetStatus Connect(const HostPort& endpoint, Deadline deadline, const StopSignal* stop,
                    Socket& out) const;

  const Resolver& resolver() const { return resolver_; }

 private:
  Resolver resolver_;
};

// Reads until the peer closes, the deadline passes or more than maxBytes arrive.
ExchangeResult ReadUntilClosed(Socket& socket, Deadline deadline, size_t maxBytes,
                               const StopSignal* stop);

}  // namespace net
