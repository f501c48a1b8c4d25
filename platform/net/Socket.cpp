/*
 * Owns one socket descriptor and sends whole buffers through it. Moving leaves the source at -1,
 * so only the new owner closes the descriptor. SendAll tries to send first and polls only when the
 * socket cannot take more.
 */
#include "platform/net/Socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace net {

Socket::Socket(Socket&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}

Socket& Socket::operator=(Socket&& o) noexcept {
  if (this != &o) {
    Close();
    fd_ = std::exchange(o.fd_, -1);
  }
  return *this;
}

void Socket::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

NetStatus Socket::SendAll(std::string_view data, Deadline deadline, const StopSignal* stop) {
  while (!data.empty()) {
    // MSG_NOSIGNAL makes a send on a broken connection fail with EPIPE instead of raising SIGPIPE,
    // which by default ends the process.
    ssize_t sent = send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      data.remove_prefix(static_cast<size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      WaitOutcome waited = WaitWritable(fd_, deadline, stop);
      if (waited == WaitOutcome::Stopped) return NetStatus::Stopped;
      if (waited == WaitOutcome::Timeout) return NetStatus::Timeout;
      if (waited == WaitOutcome::Error) return NetStatus::Broken;
      continue;
    }
    return NetStatus::Broken;
  }
  return NetStatus::Ok;
}

bool SetNonBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL, 0);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace net
