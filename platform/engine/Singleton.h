#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace engine {

// Base of the game's managers. Instance returns the cached object while it
// exists; otherwise it searches the loaded scenes for the first active object of
// type T and caches it. There is no duplicate guard: with two, the first found wins.
template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (T* cached = instance_.Get()) return cached;
    instance_.Reset();
    World* world = World::Current();
    T* found = world ? world->FindObjectOfType<T>() : nullptr;
    if (!found) {
      DebugLog::LogWarning("Nothing");
      return nullptr;
    }
    instance_ = found->template ref<T>();
    return found;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace engine
