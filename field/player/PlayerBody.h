#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace physics {
class BoxCollider;
}
namespace video {
class SpriteRenderer;
}

namespace field {

class Player;

// What touches the player's trigger: loot is marked for pick-up, monsters and boss
// attacks hurt. A landed or evaded hit makes the figure blink for 1 s, during which
// nothing hurts.
class PlayerBody : public engine::Component {
 public:
  static constexpr double kBlinkStep = 0.1;  // seconds between tints
  static constexpr int kBlinkSteps = 10;
  static constexpr float kPopupHeight = 0.8f;

  bool invincible = false;
  engine::RoutineHandle blinkRoutine;

  void Start() override;
  void OnTriggerEnter(const engine::Contact& contact) override { Touch(contact); }
  void OnTriggerStay(const engine::Contact& contact) override { Touch(contact); }

  void PickUp(const engine::Contact& contact);
  void Damage(const engine::Contact& contact);

 private:
  void Find();
  void Touch(const engine::Contact& contact);
  // The hit's attack value: the living monster's, else the boss attack's; 0 for none.
  static int AttackOf(const engine::Object& other, bool& normalMonster, int& monsterLevel);
  engine::Routine HitBlink();
  void Tint(float grey);

  engine::Ref<Player> player_;
  engine::Ref<video::SpriteRenderer> sprite_;
  engine::Ref<physics::BoxCollider> trigger_;
  bool found_ = false;
};

}  // namespace field
