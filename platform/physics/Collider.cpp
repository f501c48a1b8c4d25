/*
 * Registers a collider with its world's physics scene when enabled and marks the scene dirty when
 * disabled; without a PhysicsWorld, neither happens.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

void Collider::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->scene().Register(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->scene().MarkDirty();
}

}  // namespace physics
