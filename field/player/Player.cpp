/*
 * Runs the character's physics step as one fixed sequence: sibling flags are copied in, walking
 * and the jump press are decided, the object is moved and clamped, and then pending jumps, dashes,
 * landings, falls, the attack pose and the costume are handled. The flags are copied once, at the
 * start, so what a sibling changes later in a step is acted on here in the next one. The frame
 * update is separate and only turns experience into levels.
 */
#include "field/player/Player.h"

#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/player/PlayerAttack.h"
#include "field/player/PlayerBody.h"
#include "field/player/PlayerCalc.h"
#include "field/player/PlayerCostume.h"
#include "field/player/PlayerJump.h"
#include "field/player/PlayerMove.h"
#include "field/player/PlayerPose.h"
#include "field/stats/Stat.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/video/SpriteRenderer.h"

namespace field {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void Player::Start() {
  FindSiblings();
}

void Player::FindSiblings() {
  const engine::Object& o = object();
  calc_ = o.GetComponentRef<PlayerCalc>();
  move_ = o.GetComponentRef<PlayerMove>();
  body_ = o.GetComponentRef<PlayerBody>();
  jump_ = o.GetComponentRef<PlayerJump>();
  attack_ = o.GetComponentRef<PlayerAttack>();
  costume_ = o.GetComponentRef<PlayerCostume>();
  animator_ = o.GetComponentRef<anim::Animator>();
  // Body, costume and animator are not required: a figure without them still steps. While one of
  // the four is missing, the lookup is repeated on later calls.
  found_ = calc_ && move_ && jump_ && attack_;
}

void Player::Update() {
  if (!found_) FindSiblings();
  if (PlayerCalc* c = calc_.Get()) c->LevelUp();
}

void Player::CopyFlags() {
  stand = jump_->stand;
  jumpCount = jump_->jumpCount;
  die = calc_->die;
  attack = attack_->attack;
  attackAnimation = attack_->attackAnimation;
}

void Player::FixedUpdate() {
  if (!found_) FindSiblings();
  // Tested even after a successful lookup, because Step and CopyFlags dereference these four
  // without a check.
  if (!calc_ || !move_ || !jump_ || !attack_) return;
  Step();
}

void Player::Step() {
  PlayerMove& mover = *move_.Get();
  PlayerJump& jumper = *jump_.Get();
  CopyFlags();
  // Cleared only on the ground, so a walk carried into the air keeps its sideways speed.
  if (stand) moveVelocity = {};
  const JoyStick* stick = JoyStick::Instance();
  const int leftRight = stick ? stick->leftRight : 0;
  if (!die && !attackAnimation && stand && leftRight == 0) IdleAnimation();
  if (!die && !attackAnimation) mover.Walk(leftRight);
  Controller* controller = Controller::Instance();
  // A dead or posing character, or one that has already dashed, must not keep the press, or it
  // would fire once the state ends.
  if (die || attackAnimation || jumpCount > 1) {
    if (controller) controller->jump = false;  // the press is lost
  } else {
    jumper.Jump(controller);
  }
  const Stat* stat = Stat::Instance();
  const float speed = stat ? stat->speed : 100;
  // With speed 100, speedFactor 2 and a deltaTime of 0.02 s, a walking character moves 0.04 units
  // in this step.
  const float step = time().deltaTime * static_cast<float>(speedFactor) * speed / 100;
  object().SetPosition(object().position() + moveVelocity * step);
  // Must follow the move, which can carry the box past a wall.
  mover.WallProtect();
  jumper.Jumping(leftRight);
  jumper.Dashing();
  jumper.LandAfterTeleport();
  jumper.Fallilng();
  attack_->Attack();
  if (PlayerCostume* c = costume_.Get()) c->Apply();
}

void Player::Landing() {
  if (!found_) FindSiblings();
  if (PlayerJump* j = jump_.Get()) j->Landing();
}

void Player::Die() {
  if (!found_) FindSiblings();
  if (PlayerCalc* c = calc_.Get()) c->Die();
  if (auto* sprite = object().GetComponent<video::SpriteRenderer>())
    tween::FadeSprite(*sprite, 0, kFadeSeconds);
}

void Player::Attack(bool cast) {
  if (!found_) FindSiblings();
  if (PlayerAttack* a = attack_.Get()) a->attack = cast;
}

void Player::IdleAnimation() {
  kIdlePose.ApplyTo(animator_.Get());
}

float Player::Facing() const {
  return object().localScale.x < 0 ? -1.0f : 1.0f;
}

}  // namespace field
