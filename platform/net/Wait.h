#pragma once

#include <chrono>

namespace net {

class StopSignal;

// A moment after which a wait gives up, on the monotonic clock.
struct Deadline {
  using Clock = std::chrono::steady_clock;
  Clock::time_point at;

  static Deadline After(std::chrono::milliseconds duration) { return {Clock::now() + duration}; }
  bool Passed() const { return Clock::now() >= at; }
  // Milliseconds left, rounded up so that a wait never ends just before the deadline.
  int RemainingMs() const;
};

enum class WaitOutcome { Ready, Timeout, Stopped, Error };

// Waits until fd is readable (or writable), the deadline passes or stop is set.
// fd may be -1 to wait for the deadline or the stop alone.
WaitOutcome WaitReadable(int fd, Deadline deadline, const StopSignal* stop);
WaitOutcome WaitWritable(int fd, Deadline deadline, const StopSignal* stop);

}  // namespace net
