#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core {

// Keeps its object, and everything under it, alive across scene loads. Only the
// first one lives: any later object carrying Always, a copy of the first or any other,
// is destroyed as soon as it is created.
class Always : public engine::Component {
 public:
  void Awake() override;

 private:
  // The one kept Always, like the cached lookup of Singleton<T>; it reads empty once
  // destroyed, and one from a world that has ended does not count.
  static inline engine::Ref<Always> instance;
};

}  // namespace core
