#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace anim {
class Animator;
}
namespace physics {
class BoxCollider;
}

namespace field {

class Monster;

// A monster's walking: a patrol that picks a way and a pause at random, a chase that
// keeps it near the player, the slide away from the player while it is stunned, and
// the turn at a ledge and at the map's walls. The body is kinematic: it moves by its
// transform, one physics step at a time.
class MonsterMove : public engine::Component {
 public:
  static constexpr int kStand = 0, kLeft = 1, kRight = 2;
  static constexpr float kChaseReach = 1.5f;   // nearer than this, a chase keeps its way
  static constexpr double kChasePause = 0.5;   // at most, before a chase turns
  static constexpr double kPatrolPause = 2.0;  // at most, between patrol choices
  static constexpr float kLedgeProbe = 0.1f;   // the ray down from the foot's front
  static constexpr float kBrakeRate = 120;     // the stun's brake grows by dt * dt * this
  static constexpr uint32_t kGroundMask = 1u << 8;

  engine::Ref<engine::Object> target;  // the player
  float moveSpeedBase = 0;             // the table speed
  float moveSpeed = 0;                 // the brake: the speed is the base less this
  bool chase = false;                  // copied from the monster every frame
  engine::Ref<Monster> monster;

  // Caches the foot, its box and the animator and starts the think routine.
  void State();
  // One physics step of movement.
  void Move();

  int direction() const { return direction_; }
  void SetDirection(int direction) { direction_ = direction; }

 private:
  engine::Routine Think();
  void Slide(float dt, engine::Vec2& moveDir);
  void Walk(engine::Vec2& moveDir);
  void TurnAtLedge();
  void KeepInsideWalls();
  void SetPose(float x, float y) const;
  float FacingScale(bool right) const;

  engine::Vec2 moveDir_;
  int direction_ = kStand;
  engine::Ref<engine::Object> foot_;
  engine::Ref<physics::BoxCollider> footBox_;
  engine::Ref<anim::Animator> animator_;
};

}  // namespace field
