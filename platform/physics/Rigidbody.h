#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace physics {

enum class BodyType {
  Dynamic,    // moved by gravity, impulses and contacts
  Kinematic,  // moved by its velocity or its transform; pushes, is not pushed
  Static,     // moved only by its transform
};

// A body for the colliders on its object and on children that have no body of
// their own. Every body has mass 1, so an impulse is a change of velocity. Game
// code may move the object directly; the body follows before the next step, and
// after each step the body's motion is written back to the transform. The fields
// take effect at the next physics step; a disabled Rigidbody takes its colliders
// out of the simulation.
class Rigidbody final : public engine::Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  bool fixedRotation = false;
  bool neverSleep = false;

  engine::Vec2 velocity() const;
  void SetVelocity(engine::Vec2 velocity);
  void AddImpulse(engine::Vec2 impulse);
  // A body at rest for a while sleeps until something touches or moves it.
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;

  // Velocity and impulses given before the body exists, applied when it is made.
  std::optional<engine::Vec2> pendingVelocity_;
  engine::Vec2 pendingImpulse_;
  uint32_t physicsId_ = 0;  // the facade's slot id; checked against the slot before use
};

}  // namespace physics
