#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace field {

class Player;

// The HP and MP potion buttons: each shows the chosen potion with how many are held
// and, after a use, a fill that empties over the 1 s in which that button rests.
// Each button's children: 0 the icon, 1 the cooldown fill, 2 the count.
class ControllerPotion : public engine::Component {
 public:
  static constexpr int kHp = 0, kMp = 1;
  static constexpr float kCooldownSeconds = 1;

  engine::Ref<Player> player;
  std::array<engine::Ref<engine::Object>, 2> button;
  std::array<bool, 2> cool{};

  void PotionImage(int kind, int potionId);
  // True when a potion was taken.
  bool PotionUse(int potionId, int kind);

  // How many potions of the id the inventory holds, over all its stacks.
  static int Held(int potionId);

 private:
  engine::Routine Cooldown(int kind);
  void SetFill(int kind, float amount);
};

}  // namespace field
