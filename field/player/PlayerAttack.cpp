/*
 * Gives each raised cast flag exactly one pose. The latch closes when the pose starts, and two
 * routines started together lower the pose flag after 0.4 s and the cast flag after 0.6 s.
 */
#include "field/player/PlayerAttack.h"

#include "field/player/PlayerPose.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"

namespace field {

void PlayerAttack::Start() {
  animator_ = object().GetComponentRef<anim::Animator>();
}

void PlayerAttack::Attack() {
  if (attackLatch) {
    // Reopens only after a step has seen the flag down, so a cast repeated inside the window gets
    // no second pose.
    if (!attack) attackLatch = false;
    return;
  }
  if (!attack) return;
  attackLatch = true;
  attackAnimation = true;
  if (anim::Animator* a = animator_.Get()) {
    a->Play(PlayerPose::kState, 0, 0.0);
    kAttackPose.ApplyTo(a);
  }
  StartRoutine(EndAttack());
  StartRoutine(EndAttackMotion());
}

engine::Routine PlayerAttack::EndAttack() {
  co_await engine::Wait(kWindowSeconds);
  attack = false;
}

engine::Routine PlayerAttack::EndAttackMotion() {
  co_await engine::Wait(kPoseSeconds);
  attackAnimation = false;
}

}  // namespace field
