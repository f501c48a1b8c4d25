#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Closures posted from any thread, run in posting order on the main thread at
// the start of the next frame. Threads hold it by shared_ptr, so a late post
// after the world has gone is harmless.
class Dispatcher {
 public:
  void Post(std::function<void()> work);
  void Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
