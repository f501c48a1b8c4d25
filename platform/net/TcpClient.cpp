/*
 * Opens a TCP connection within a deadline and collects what the peer sends until it closes.
 * ReadAll gets a socket from Connect, then passes it to ReadUntilClosed with a fresh deadline.
 * Connect tries the resolved addresses in turn under one deadline, so a slow address uses up the
 * time of the later ones. A failed read returns no partial reply.
 */
#include "platform/net/TcpClient.h"

#include <sys/socket.h>

#include <cerrno>

namespace net {
namespace {

NetStatus FromWait(WaitOutcome outcome) {
  switch (outcome) {
    case WaitOutcome::Ready:
      return NetStatus::Ok;
    case WaitOutcome::Timeout:
      return NetStatus::Timeout;
    case WaitOutcome::Stopped:
      return NetStatus::Stopped;
    case WaitOutcome::Error:
      break;
  }
  return NetStatus::ConnectFailed;
}

NetStatus FromConnectError(int error) {
  return error == ECONNREFUSED ? NetStatus::Refused : NetStatus::ConnectFailed;
}

NetStatus ConnectOne(const Address& address, Deadline deadline, const StopSignal* stop,
                     Socket& out) {
  Socket socket(::socket(address.family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket.valid()) return NetStatus::ConnectFailed;
  if (connect(socket.fd(), address.get(), address.length) != 0) {
    // An interrupted connect carries on in the background just as one in progress does, so both
    // wait for the socket to become writable instead of calling connect again.
    if (errno != EINPROGRESS && errno != EINTR) return FromConnectError(errno);
    NetStatus waited = FromWait(WaitWritable(socket.fd(), deadline, stop));
    if (waited != NetStatus::Ok) return waited;
    // Writable means only that the attempt has ended; SO_ERROR tells how, with 0 for success.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
      return NetStatus::ConnectFailed;
    if (error != 0) return FromConnectError(error);
  }
  out = std::move(socket);
  return NetStatus::Ok;
}

}  // namespace

NetStatus TcpClient::Connect(const HostPort& endpoint, Deadline deadline, const StopSignal* stop,
                             Socket& out) const {
  ResolveResult resolved = resolver_.Resolve(endpoint.host, endpoint.port, deadline, stop);
  if (resolved.status != NetStatus::Ok) return resolved.status;
  NetStatus last = NetStatus::ConnectFailed;
  for (const Address& address : resolved.addresses) {
    last = ConnectOne(address, deadline, stop, out);
    // The deadline and the stop signal are shared by all addresses, so after a timeout or a stop
    // the next one would fare no better. A refusal or other failure moves on, and the last one is
    // reported.
    if (last == NetStatus::Ok || last == NetStatus::Stopped || last == NetStatus::Timeout)
      return last;
  }
  return last;
}

ExchangeResult ReadUntilClosed(Socket& socket, Deadline deadline, size_t maxBytes,
                               const StopSignal* stop) {
  ExchangeResult result{NetStatus::Ok, {}};
  char buffer[1024];
  while (true) {
    ssize_t got = recv(socket.fd(), buffer, sizeof buffer, 0);
    if (got == 0) return result;
    if (got > 0) {
      result.reply.append(buffer, static_cast<size_t>(got));
      // The check follows the append, so the reply may pass the cap by up to one buffer before it
      // is dropped. With a cap of 4096, exactly 4096 bytes are accepted and 4097 are not.
      if (result.reply.size() > maxBytes) return {NetStatus::TooLarge, {}};
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return {NetStatus::Broken, {}};
    WaitOutcome waited = WaitReadable(socket.fd(), deadline, stop);
    if (waited == WaitOutcome::Timeout) return {NetStatus::Timeout, {}};
    if (waited == WaitOutcome::Stopped) return {NetStatus::Stopped, {}};
    if (waited == WaitOutcome::Error) return {NetStatus::Broken, {}};
  }
}

ExchangeResult TcpClient::ReadAll(const HostPort& endpoint, const ExchangeLimits& limits,
                                  const StopSignal* stop) const {
  Socket socket;
  NetStatus connected = Connect(endpoint, Deadline::After(limits.connectTimeout), stop, socket);
  if (connected != NetStatus::Ok) return {connected, {}};
  return ReadUntilClosed(socket, Deadline::After(limits.readTimeout), limits.maxReplyBytes, stop);
}

}  // namespace net
