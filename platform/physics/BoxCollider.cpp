/*
 * Describes a box as a closed outline of four corners, placed half its size either side of the
 * offset.
 */
#include "platform/physics/BoxCollider.h"

namespace physics {

void BoxCollider::Outline(ColliderOutline& out) const {
  float hx = size.x / 2, hy = size.y / 2;
  out.closed = true;
  out.points.assign({offset + engine::Vec2{-hx, -hy}, offset + engine::Vec2{hx, -hy},
                     offset + engine::Vec2{hx, hy}, offset + engine::Vec2{-hx, hy}});
}

}  // namespace physics
