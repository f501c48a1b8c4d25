#pragma once

#include <atomic>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace engine {

// Base of the game's managers. Instance returns the cached object while it
// exists; otherwise it searches the loaded scenes for the first active object of
// type T and caches it. There is no duplicate guard: with two, the first found wins.
// A failed search is remembered until the world could give another answer, since
// callers ask every frame for managers a scene may lack, and each search walks
// every object. While no T exists at all, not even that.
template <class T>
class Singleton : public Component {
 public:
  Singleton() { live_.fetch_add(1, std::memory_order_relaxed); }
  ~Singleton() override { live_.fetch_sub(1, std::memory_order_relaxed); }

  static T* Instance() {
    if (T* cached = instance_.Get()) return cached;
    instance_.Reset();
    World* world = World::Current();
    if (!world || live_.load(std::memory_order_relaxed) == 0) return Missing();
    if (world->serial() == missWorld_ && world->findableVersion() == missVersion_) return nullptr;
    T* found = world->FindObjectOfType<T>();
    if (!found) {
      missWorld_ = world->serial();
      missVersion_ = world->findableVersion();
      return Missing();
    }
    instance_ = found->template ref<T>();
    return found;
  }

 private:
  static T* Missing() {
    DebugLog::LogWarning("Nothing");
    return nullptr;
  }

  static inline Ref<T> instance_;
  static inline std::atomic<int> live_{0};
  static inline uint64_t missWorld_ = 0;
  static inline uint64_t missVersion_ = 0;
};

}  // namespace engine
