/*
 * Waits with poll for a descriptor, a deadline and an optional stop signal at once. Each round
 * works out the time left afresh, so an interrupted wait does not extend the deadline.
 */
#include "platform/net/Wait.h"

#include <poll.h>

#include <cerrno>

#include "platform/net/StopSignal.h"

namespace net {

int Deadline::RemainingMs() const {
  auto left = at - Clock::now();
  if (left <= Clock::duration::zero()) return 0;
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  // The cap, about 11.5 days, keeps the value within int for poll. A longer deadline still holds,
  // because WaitFor polls again until it has passed.
  return ms > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(ms);
}

namespace {

WaitOutcome WaitFor(int fd, short events, Deadline deadline, const StopSignal* stop) {
  while (true) {
    if (stop && stop->IsSet()) return WaitOutcome::Stopped;
    pollfd fds[2];
    nfds_t count = 0;
    if (fd >= 0) fds[count++] = {fd, events, 0};
    if (stop) fds[count++] = {stop->fd(), POLLIN, 0};
    int timeout = deadline.RemainingMs();
    int ready = poll(fds, count, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return WaitOutcome::Error;
    }
    // Checked before the descriptor, so a stop wins when both are ready.
    if (stop && stop->IsSet()) return WaitOutcome::Stopped;
    if (ready == 0) {
      if (deadline.Passed()) return WaitOutcome::Timeout;
      continue;
    }
    // Errors and hang-ups count as ready: the read or connect check that follows
    // tells what happened.
    if (fd >= 0 && fds[0].revents != 0) return WaitOutcome::Ready;
  }
}

}  // namespace

WaitOutcome WaitReadable(int fd, Deadline deadline, const StopSignal* stop) {
  return WaitFor(fd, POLLIN, deadline, stop);
}

WaitOutcome WaitWritable(int fd, Deadline deadline, const StopSignal* stop) {
  return WaitFor(fd, POLLOUT, deadline, stop);
}

}  // namespace net
