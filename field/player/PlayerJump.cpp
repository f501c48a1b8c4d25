/*
 * Splits a jump into a decision and an action. Jump consumes the press, advances jumpCount and
 * raises a request; Jumping and Dashing, called later in the same step, turn the request into an
 * impulse. Fallilng then judges the body's velocity and leaves the falling flag that Landing
 * depends on. Both kinds of landing end in Settle, which resets the count and makes the next jump
 * possible.
 */
#include "field/player/PlayerJump.h"

#include <cmath>

#include "core/sound/SFX.h"
#include "field/controls/Controller.h"
#include "field/player/Player.h"
#include "field/player/PlayerPose.h"
#include "field/player/Player_Foot.h"
#include "field/stats/Stat.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"

namespace field {

void PlayerJump::Start() {
  Find();
}

void PlayerJump::Find() {
  found_ = true;
  engine::Object& o = object();
  player_ = o.GetComponentRef<Player>();
  body_ = o.GetComponentRef<physics::Rigidbody>();
  animator_ = o.GetComponentRef<anim::Animator>();
  if (auto* f = o.GetComponentInChildren<Player_Foot>(true)) foot_ = f->ref<Player_Foot>();
}

void PlayerJump::Jump(Controller* controller) {
  if (!controller || !controller->jump) return;
  // Consumed at once, so one press cannot jump in this step and dash in the next.
  controller->jump = false;
  core::SFX* sfx = core::SFX::Instance();
  if (jumpCount == 1) {
    jumpCount = 2;
    dashRequest = true;
    if (sfx) sfx->Play_Dash();
  } else if (jumpCount == 0) {
    jumpCount = 1;
    jumpRequest = true;
    if (sfx) sfx->Play_Jump();
  }
  JumpAnimation();
}

void PlayerJump::Jumping(int leftRight) {
  if (!jumpRequest) return;
  if (!found_) Find();
  physics::Rigidbody* body = body_.Get();
  Player* p = player_.Get();
  float side = 0;
  if (leftRight == 1 || leftRight == -1) {
    // The sideways push replaces the walk for this jump.
    if (p) p->moveVelocity = {};
    side = kSideImpulse * static_cast<float>(leftRight);
  }
  const Stat* stat = Stat::Instance();
  const float jump = stat ? stat->jump : 100;
  if (body) {
    // Old speed is wiped so that the impulse alone decides the jump.
    body->SetVelocity({});
    body->gravityScale = kGravity;
    // A jump stat of 100 with factor 7 gives an upward impulse of 7; a stat of 120 gives 8.4.
    body->AddImpulse({side, jump / 100 * static_cast<float>(jumpForceFactor)});
  }
  jumpRequest = false;
  stand = false;
}

void PlayerJump::Dashing() {
  if (!dashRequest) return;
  if (!found_) Find();
  const float scale = object().localScale.x;
  if (physics::Rigidbody* body = body_.Get()) {
    // Without this a dash begun in a fast fall would be weaker than one begun at the peak.
    body->SetVelocity({});
    body->gravityScale = kDashGravity;
    body->AddImpulse({scale * kDashForward, kDashUp});
  }
  if (!effect.empty())
    if (engine::Object* e = world().Instantiate(effect, object().position()))
      e->localScale.x = scale > 0 ? std::abs(e->localScale.x) : -std::abs(e->localScale.x);
  dashRequest = false;
}

void PlayerJump::Fallilng() {
  if (!found_) Find();
  const physics::Rigidbody* body = body_.Get();
  if (!body) return;
  engine::Vec2 v = body->velocity();
  // The physics tells a body that has just come down on the ground the speed it had
  // before the ground's contact stopped it; with the foot on the ground it has landed,
  // not fallen.
  const Player_Foot* foot = foot_.Get();
  falling = v.y < kFallingSpeed && !(foot && foot->touchingGround());
  if (!falling) return;
  // jumpCount is left as it is: after walking off an edge it is still 0, so the first press in the
  // air jumps and the second dashes.
  stand = false;
  const Player* p = player_.Get();
  // The jump pose must not replace the attack pose or disturb a dying figure.
  if (p && !p->attackAnimation && !p->die) JumpAnimation();
  // A fall at -8 is set back to -5.8; the sideways speed is kept.
  if (v.y <= kFallCap) body_->SetVelocity({v.x, kFallCap});
}

void PlayerJump::Settle() {
  if (physics::Rigidbody* body = body_.Get()) {
    body->SetVelocity({});
    // Undoes the lighter gravity a dash leaves behind.
    body->gravityScale = kGravity;
  }
  jumpCount = 0;
  stand = true;
  landAfterTeleport = false;
}

void PlayerJump::Landing() {
  if (!found_) Find();
  // A ground contact while rising, as when jumping up through a platform, is ignored because
  // falling is false then.
  if (falling) Settle();
}

void PlayerJump::LandAfterTeleport() {
  if (!landAfterTeleport) return;
  if (!found_) Find();
  const Player_Foot* foot = foot_.Get();
  const physics::Rigidbody* body = body_.Get();
  // The falling flag cannot serve here: Fallilng keeps it false while the foot touches the ground.
  // A missing body counts as not rising.
  if (foot && foot->touchingGround() && (!body || body->velocity().y <= kRisingSpeed)) Settle();
}

void PlayerJump::JumpAnimation() {
  if (!found_) Find();
  kJumpPose.ApplyTo(animator_.Get());
}

}  // namespace field
