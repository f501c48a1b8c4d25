/*
 * Forwards velocity, impulse and sleep calls to the Box2D body, looked up through the world's
 * physics scene on each call. While there is no body, velocity and impulses wait in the pending
 * fields. Enabling registers with the scene; disabling only marks it dirty.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {
namespace {

b2Body* BodyOf(const Rigidbody& rigidbody) {
  PhysicsWorld* physics = PhysicsWorld::Of(rigidbody.world());
  return physics ? physics->scene().BodyOf(rigidbody) : nullptr;
}

}  // namespace

engine::Vec2 Rigidbody::velocity() const {
  if (b2Body* body = BodyOf(*this)) {
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return pendingVelocity_.value_or(engine::Vec2{});
}

void Rigidbody::SetVelocity(engine::Vec2 velocity) {
  if (b2Body* body = BodyOf(*this)) {
    body->SetLinearVelocity({velocity.x, velocity.y});
    return;
  }
  pendingVelocity_ = velocity;
}

void Rigidbody::AddImpulse(engine::Vec2 impulse) {
  if (b2Body* body = BodyOf(*this)) {
    // The true wakes a sleeping body; without it Box2D drops the impulse.
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    return;
  }
  // Impulses add up where a velocity replaces: (1, 0) then (2, 0) leaves (3, 0).
  pendingImpulse_ = pendingImpulse_ + impulse;
}

bool Rigidbody::IsSleeping() const {
  b2Body* body = BodyOf(*this);
  return body && body->IsEnabled() && !body->IsAwake();
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->scene().Register(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->scene().MarkDirty();
}

}  // namespace physics
