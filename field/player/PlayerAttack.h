#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace anim {
class Animator;
}

namespace field {

// The short attack pose that answers every cast: 0.4 s in which the character
// neither walks nor jumps, inside a 0.6 s window in which it does not teleport.
class PlayerAttack : public engine::Component {
 public:
  static constexpr double kPoseSeconds = 0.4;
  static constexpr double kWindowSeconds = 0.6;

  bool attack = false;           // a skill was cast
  bool attackAnimation = false;  // the pose is showing
  bool attackLatch = false;      // this `attack` has had its pose

  void Start() override;
  // Once per physics step, from Player.
  void Attack();

 private:
  engine::Routine EndAttack();
  engine::Routine EndAttackMotion();

  engine::Ref<anim::Animator> animator_;
};

}  // namespace field
