#pragma once

#include <atomic>
#include <chrono>

namespace net {

// A one-way "stop now" for a thread that waits on sockets or sleeps. Once set it
// stays set; its descriptor stays readable, so any poll that includes it wakes.
class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void Set();
  bool IsSet() const { return set_.load(std::memory_order_acquire); }
  // Sleeps up to the given time; true when woken by Set.
  bool WaitFor(std::chrono::milliseconds duration) const;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::atomic<bool> set_{false};
};

}  // namespace net
