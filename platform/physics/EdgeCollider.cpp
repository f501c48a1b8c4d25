#include "platform/physics/EdgeCollider.h"

namespace physics {

ColliderOutline EdgeCollider::Outline() const {
  ColliderOutline outline;
  outline.points.reserve(points.size());
  for (engine::Vec2 p : points) outline.points.push_back(p + offset);
  return outline;
}

}  // namespace physics
