#include "platform/engine/Dispatcher.h"

namespace engine {

void Dispatcher::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void Dispatcher::Drain() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(queue_);
  }
  // Work posted while these run waits for the next frame.
  for (auto& work : running_) work();
  running_.clear();
}

size_t Dispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
