#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Slider;
}

namespace field {

// The automatic potions on the pet panel: two sliders set the HP and MP thresholds
// (kept in the preferences "auto_hp" and "auto_mp"), and every 0.1 s a potion is taken
// when the character falls below them. It runs whether or not a pet is owned; the
// potion's own cooldown and stock decide whether one is taken.
class Pet_Potion : public engine::Component {
 public:
  static constexpr double kPeriod = 0.1;
  static constexpr float kDefault = 0.5f;
  static constexpr const char* kKeys[2] = {"auto_hp", "auto_mp"};

  std::array<engine::Ref<ui::Slider>, 2> slider;  // HP, MP
  std::array<float, 2> thresholds{kDefault, kDefault};

  void Start() override;

  // The points below which a potion is taken: truncate(maximum / 100 x
  // truncate(threshold x 100)).
  static int Limit(int maximum, float threshold);

 private:
  engine::Routine Loop();
  void Keep(size_t i);
};

}  // namespace field
