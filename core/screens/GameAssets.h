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

  static constexpr const char* kDamagePopup = "Damage/DamagePopup";

  std::string pfDamagePopup = kDamagePopup;  // the damage number template
  // The sorting orders last handed out, shared by all damage numbers and by all
  // effects on the "Effect" layer: the newer draws on top.
  int popupOrder = 0;
  int effectOrder = 0;

  // The one shared instance; null when the template is not registered.
  static GameAssets* i();

 private:
  static inline engine::Ref<GameAssets> instance_;
};

}  // namespace core
