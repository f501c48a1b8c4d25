#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace physics {

// A line through `points` (shifted by `offset`), solid from both sides: ground
// and platforms. Edges have no inside, so a point query never finds them.
class EdgeCollider final : public Collider {
 public:
  std::vector<engine::Vec2> points{{-0.5f, 0}, {0.5f, 0}};

  void Outline(ColliderOutline& out) const override;
};

}  // namespace physics
