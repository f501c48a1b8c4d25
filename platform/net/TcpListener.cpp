/*
 * Opens a listening socket on a numeric address or localhost and hands out accepted clients as
 * non-blocking sockets. Listen looks up no names, and it reads the bound port back from the kernel
 * because port 0 lets the system choose. Accept tries first and waits only when no client is
 * queued.
 */
#include "platform/net/TcpListener.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "platform/net/Resolver.h"

namespace net {
namespace {

uint16_t BoundPort(int fd) {
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
  if (bound.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  return ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
}

}  // namespace

std::optional<TcpListener> TcpListener::Listen(std::string_view address, uint16_t port,
                                               std::string* error) {
  auto fail = [&](std::string why) -> std::optional<TcpListener> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::vector<Address> addresses = Resolver::Direct(address, port);
  if (addresses.empty()) return fail("not a local address: " + std::string(address));
  const Address& a = addresses.front();
  Socket socket(::socket(a.family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket.valid()) return fail(std::strerror(errno));
  int yes = 1;
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
  setsockopt(socket.fd(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(socket.fd(), a.get(), a.length) != 0) return fail(std::strerror(errno));
  if (listen(socket.fd(), 16) != 0) return fail(std::strerror(errno));
  uint16_t bound = BoundPort(socket.fd());
  return TcpListener(std::move(socket), bound);
}

Socket TcpListener::Accept(Deadline deadline, const StopSignal* stop) {
  while (socket_.valid()) {
    int fd = accept4(socket_.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) return Socket(fd);
    // An aborted connection concerns one client only, so the loop goes on to the next.
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return Socket();
    if (WaitReadable(socket_.fd(), deadline, stop) != WaitOutcome::Ready) return Socket();
  }
  return Socket();
}

}  // namespace net
