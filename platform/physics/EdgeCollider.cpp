/*
 * Gives the collider's points, shifted by its offset, as an open outline.
 */
#include "platform/physics/EdgeCollider.h"

namespace physics {

void EdgeCollider::Outline(ColliderOutline& out) const {
  out.closed = false;
  out.points.clear();
  for (engine::Vec2 p : points) out.points.push_back(p + offset);
}

}  // namespace physics
