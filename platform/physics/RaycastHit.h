#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace physics {

class Collider;

// The closest collider a ray met.
struct RaycastHit {
  engine::Ref<Collider> collider;
  engine::Ref<engine::Object> object;  // the collider's own object
  engine::Vec2 point;
  engine::Vec2 normal;  // out of the surface hit; zero for a point query
  float distance = 0;   // from the ray's origin
};

}  // namespace physics
