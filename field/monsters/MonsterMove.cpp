/*
 * Splits movement between a routine that decides and a physics step that acts. Think, started by
 * State, only sets direction_, by random patrol or towards the player in a chase. Move turns that
 * direction into a step, or slides a stunned monster, then checks the ledge and the walls at the
 * new position; those checks may change direction_ too, so the routine and the step share it.
 */
#include "field/monsters/MonsterMove.h"

#include <algorithm>
#include <cmath>

#include "field/maps/MapManager.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterPose.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace field {

void MonsterMove::State() {
  const Monster* m = monster.Get();
  engine::Object* foot = m ? m->child(Monster::kFootChild) : nullptr;
  foot_ = foot ? foot->ref() : engine::Ref<engine::Object>();
  footBox_ = foot ? foot->GetComponentRef<physics::BoxCollider>() : nullptr;
  animator_ = m && m->animator() ? m->animator()->ref<anim::Animator>() : nullptr;
  StartRoutine(Think());
}

engine::Routine MonsterMove::Think() {
  // The source is asked for at each draw: a test may replace it between two.
  auto draws = [this]() -> engine::Random& {
    return world().random().Get(engine::RandomConcern::Field);
  };
  while (true) {
    const Monster* m = monster.Get();
    if (!m || m->die) {
      // A dead monster keeps the routine turning over, so it thinks again once die is cleared.
      co_await engine::NextFrame();
      continue;
    }
    if (!chase) {
      // The direction is set before the pause, so the pause is how long the monster keeps to it.
      direction_ = draws().Range(0, 3);
      co_await engine::Wait(draws().Range(0.0f, static_cast<float>(kPatrolPause)));
      co_await engine::NextFrame();
      continue;
    }
    const engine::Object* player = target.Get();
    const float px = player ? player->position().x : object().position().x;
    const float x = object().position().x;
    if (x > px + kChaseReach || x < px - kChaseReach) {
      // Here the pause comes first: the monster keeps its old direction for a moment, then turns
      // by the positions read before it.
      co_await engine::Wait(draws().Range(0.0f, static_cast<float>(kChasePause)));
      direction_ = x > px + kChaseReach ? kLeft : kRight;
    } else if (direction_ == kStand) {
      direction_ = px <= x ? kLeft : kRight;
    }
    // The branch within reach has no wait of its own; without this one the loop would never give
    // control back.
    co_await engine::NextFrame();
  }
}

void MonsterMove::SetPose(float x, float y) const {
  anim::Animator* a = animator_.Get();
  if (!a) return;
  a->SetFloat(PlayerPose::kParameterX, x);
  a->SetFloat(PlayerPose::kParameterY, y);
}

float MonsterMove::FacingScale(bool right) const {
  const float sx = std::abs(object().localScale.x);
  return right ? sx : -sx;
}

void MonsterMove::Move() {
  const Monster* m = monster.Get();
  if (!m) return;
  const float dt = time().deltaTime;
  moveDir_ = {};
  // A monster with base speed 0 goes to Slide, which returns at once, so it neither moves nor
  // changes pose here.
  if (m->damaging || moveSpeedBase == 0)
    Slide(dt, moveDir_);
  else if (!m->die)
    Walk(moveDir_);
  engine::Vec3 p = object().position();
  // moveSpeed is the brake, not the pace: base 2 with brake 0.5 moves at 1.5.
  const float speed = moveSpeedBase - moveSpeed;
  object().SetPosition({p.x + dt * moveDir_.x * speed, p.y + dt * moveDir_.y * speed, p.z});
  TurnAtLedge();
  KeepInsideWalls();
}

// The stun: facing the player, the monster slides away from it, slower and slower as
// the brake reaches the walking speed. A stationary or dead monster, or a boss, stays.
void MonsterMove::Slide(float dt, engine::Vec2& moveDir) {
  const Monster* m = monster.Get();
  if (moveSpeedBase == 0 || m->die || m->type != Monster::kNormal) return;
  if (anim::Animator* a = animator_.Get()) {
    a->Play(PlayerPose::kState, 0, 0.0);
    kMonsterHit.ApplyTo(a);
  }
  // The cap ends the slide at speed 0; past it the speed would turn negative and pull the monster
  // back.
  moveSpeed = std::min(moveSpeed + dt * dt * kBrakeRate, moveSpeedBase);
  const engine::Object* player = target.Get();
  const bool playerRight = player && player->position().x > object().position().x;
  moveDir = {playerRight ? -1.0f : 1.0f, 0};
  object().localScale.x = FacingScale(playerRight);
  // The direction points towards the player, against the slide, so walking resumes that way after
  // the stun.
  direction_ = playerRight ? kRight : kLeft;
}

void MonsterMove::Walk(engine::Vec2& moveDir) {
  if (direction_ == kRight || direction_ == kLeft) {
    const bool right = direction_ == kRight;
    moveDir = {right ? 1.0f : -1.0f, 0};
    object().localScale.x = FacingScale(right);
    SetPose(kMonsterWalk.x, kMonsterWalk.y);
  } else {
    SetPose(kMonsterIdle.x, kMonsterIdle.y);
  }
}

// A ray down from the front edge of the foot: no ground ahead turns a walking
// monster back.
void MonsterMove::TurnAtLedge() {
  const engine::Object* foot = foot_.Get();
  const physics::BoxCollider* box = footBox_.Get();
  physics::PhysicsWorld* physics = physics::PhysicsWorld::Of(world());
  if (!foot || !box || !physics || (direction_ != kLeft && direction_ != kRight)) return;
  const engine::Vec3 scale = object().localScale;
  const engine::Vec3 f = foot->position();
  // The scale is signed by the facing, which puts the ray at the front: width 1, offset 0.1 and
  // scale -1 give -0.6, left of the foot.
  const engine::Vec2 from{scale.x * (box->size.x / 2 + box->offset.x) + f.x,
                          scale.y * (box->offset.y - box->size.y / 2) + f.y};
  if (!physics->Raycast(from, {0, -1}, kLedgeProbe, kGroundMask))
    direction_ = direction_ == kRight ? kLeft : kRight;
}

void MonsterMove::KeepInsideWalls() {
  const MapManager* maps = MapManager::Instance();
  const physics::BoxCollider* box = footBox_.Get();
  if (!maps || !box) return;
  const float sx = object().localScale.x;
  const float a = sx * box->offset.x, b = sx * box->size.x / 2;
  engine::Vec3 p = object().position();
  if (p.x + a - b < maps->Wall_Left()) {
    object().SetPosition({maps->Wall_Left() - a + b, p.y, 0});
    if (chase) direction_ = kRight;
  }
  // The position is read again, since the left wall may just have moved it.
  p = object().position();
  if (p.x + a + b > maps->Wall_Right()) {
    object().SetPosition({maps->Wall_Right() - a - b, p.y, 0});
    if (chase) direction_ = kLeft;
  }
}

}  // namespace field
