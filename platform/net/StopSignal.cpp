#include "platform/net/StopSignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include "platform/net/Wait.h"

namespace net {

StopSignal::StopSignal() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("cannot create a stop signal");
}

StopSignal::~StopSignal() {
  close(fd_);
}

void StopSignal::Set() {
  set_.store(true, std::memory_order_release);
  uint64_t one = 1;
  // The counter only has to become non-zero; a full counter is already non-zero.
  [[maybe_unused]] ssize_t n = write(fd_, &one, sizeof one);
}

bool StopSignal::WaitFor(std::chrono::milliseconds duration) const {
  if (IsSet()) return true;
  return WaitReadable(-1, Deadline::After(duration), this) == WaitOutcome::Stopped;
}

}  // namespace net
