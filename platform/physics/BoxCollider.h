#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// An axis-aligned box in its object's space, centred on `offset`.
class BoxCollider final : public Collider {
 public:
  engine::Vec2 size{1, 1};

  void Outline(ColliderOutline& out) const override;
};

}  // namespace physics
