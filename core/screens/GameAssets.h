#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core {

// The lazily made holder of shared templates, itself made from the template at
// "Damage/GameAssets" the first time it is asked for (and again after its scene
// has gone).
class GameAssets : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Damage/GameAssets";

  std::string pfDamagePopup = "Damage/DamagePopup";  // the damage number template

  // The one shared instance; null when the template is not registered.
  static GameAssets* i();

 private:
  static inline engine::Ref<GameAssets> instance_;
};

}  // namespace core
