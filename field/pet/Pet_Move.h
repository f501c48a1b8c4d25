#pragma once

#include <vector>

#include "field/pet/Pet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace anim {
class Animator;
}

namespace field {

class Player;

// The pet in the field: hidden while no pet is owned; else it flies to the farthest
// landed loot near the character, or keeps 0.7 beside it, and is put back at the
// character when it falls too far behind while the character stands.
class Pet_Move : public engine::Component {
 public:
  static constexpr float kFollowGap = 0.7f, kSnapX = 5.7f, kSnapY = 1;
  static constexpr float kRangeX = 5.5f, kRangeY = 0.25f, kLootBelow = 0.19f;
  static constexpr float kSpeed = 5.0f / 2;  // units a second of the tween

  Pet::Looks animators;
  engine::Ref<engine::Object> target;  // the chosen loot

  void FixedUpdate() override;

  // The loot the pet flies to: the farthest in range that has landed and is not
  // waiting, or none.
  engine::Ref<engine::Object> ChooseLoot(engine::Vec3 character) const;

 private:
  bool FindPlayer();
  void Show(bool owned);
  void Follow(engine::Vec3 character);
  void Snap(engine::Vec3 character);

  engine::Ref<Player> player_;
};

}  // namespace field
