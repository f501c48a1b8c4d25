#include "platform/physics/BoxCollider.h"

namespace physics {

ColliderOutline BoxCollider::Outline() const {
  float hx = size.x / 2, hy = size.y / 2;
  return {true,
          {offset + engine::Vec2{-hx, -hy}, offset + engine::Vec2{hx, -hy},
           offset + engine::Vec2{hx, hy}, offset + engine::Vec2{-hx, hy}}};
}

}  // namespace physics
