/*
 * Sets the walking direction and the facing, and clamps the position to the map. Walk does not
 * move anything itself: it writes Player's moveVelocity, which Player's step turns into a
 * displacement before calling WallProtect.
 */
#include "field/player/PlayerMove.h"

#include <cmath>

#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerPose.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"

namespace field {

void PlayerMove::Start() {
  Find();
}

void PlayerMove::Find() {
  found_ = true;
  engine::Object& o = object();
  player_ = o.GetComponentRef<Player>();
  animator_ = o.GetComponentRef<anim::Animator>();
  // The body's box, not the trigger that meets monsters and loot.
  for (auto* box : o.GetComponents<physics::BoxCollider>())
    if (!box->isTrigger) {
      box_ = box->ref<physics::BoxCollider>();
      break;
    }
}

Player* PlayerMove::player() {
  if (!found_) Find();
  return player_.Get();
}

void PlayerMove::Walk(int leftRight) {
  // Facing and velocity stay as they are without input; Player's step has already stopped a
  // standing character.
  if (leftRight == 0) return;
  Player* p = player();
  if (p && p->stand) {
    WalkAnimation();
    p->moveVelocity = {static_cast<float>(leftRight), 0, 0};
  }
  engine::Vec3& scale = object().localScale;
  // The stick value must be -1 or 1, as it multiplies the scale: a scale of -0.8 with stick 1
  // becomes 0.8.
  scale.x = std::fabs(scale.x) * static_cast<float>(leftRight);
}

void PlayerMove::WalkAnimation() {
  if (!found_) Find();
  kWalkPose.ApplyTo(animator_.Get());
}

void PlayerMove::WallProtect() {
  if (!found_) Find();
  const MapManager* maps = MapManager::Instance();
  if (!maps) return;
  const physics::BoxCollider* box = box_.Get();
  // Without a box the position is clamped as a single point.
  const engine::Vec2 o = box ? box->offset : engine::Vec2{};
  const engine::Vec2 s = box ? box->size : engine::Vec2{};
  // The signed scale mirrors the box's offset with the facing.
  const float k = object().localScale.x;
  engine::Vec3 p = object().position();
  const float w = s.x / 2, h = s.y / 2;
  // Each test reads the position the one before it left.
  if (p.y + o.y + h > maps->Wall_Up()) p.y = maps->Wall_Up() - o.y - h;
  // With the bound at 0, no offset and a box 1 high, the lowest position is 0.65. Tested after the
  // ceiling, so the floor wins where the box does not fit.
  if (p.y + o.y - h < maps->Wall_Down() + kFloorMargin)
    p.y = maps->Wall_Down() + kFloorMargin - o.y + h;
  if (p.x + o.x * k + w > maps->Wall_Right() - kSideMargin)
    p.x = maps->Wall_Right() - kSideMargin - o.x * k - w;
  // Tested last, so the left wall wins in a map too narrow for the box.
  if (p.x + o.x * k - w < maps->Wall_Left() + kSideMargin)
    p.x = maps->Wall_Left() + kSideMargin - o.x * k + w;
  if (p == object().position()) return;
  object().SetPosition(p);
}

}  // namespace field
