#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace physics {

class Collider;
struct ColliderOutline;

// A collider's outline in the frame of the body it is on (the body object's
// world position and rotation, with its scale), as the fixtures were built.
struct ColliderShape {
  bool closed = false;
  std::vector<b2Vec2> points;

  // Equal within a tolerance far below anything visible: a rebuild is due only
  // when the outline really changed, not when float rounding moved it.
  bool Near(const ColliderShape& other) const;
};

// host must be the collider's object or one above it. Writes into `out`, with
// `outline` for the collider's own outline: a caller's storage, kept between calls.
void ShapeInHostFrame(const Collider& collider, const engine::Object& host, ColliderShape& out,
                      ColliderOutline& outline);

// The fixtures of one collider on body; a degenerate shape (a box thinner than
// Box2D can hold, an edge shorter than that) gives none. Each fixture carries id.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const ColliderShape& shape, bool trigger,
                                       uint32_t id);

}  // namespace physics
