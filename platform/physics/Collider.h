#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace physics {

// A collider's outline in its own object's space, offset included.
struct ColliderOutline {
  bool closed = false;               // a convex polygon; otherwise a chain of edges
  std::vector<engine::Vec2> points;  // in order
};

// A shape on an object. It joins the body of the nearest object at or above it
// that has a Rigidbody; with none it is static where its object is. Its contact
// and trigger events go to the components of its own object. A disabled collider,
// or one on an inactive object, is out of the simulation and of every query.
// Field changes take effect at the next physics step.
class Collider : public engine::Component {
 public:
  bool isTrigger = false;
  engine::Vec2 offset;

  // Fills `out` (its points replaced), so that a caller can keep one outline's storage.
  virtual void Outline(ColliderOutline& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;
  uint32_t physicsId_ = 0;  // the facade's slot id; checked against the slot before use
};

}  // namespace physics
