#include "field/camera/CameraWall.h"

#include "platform/engine/Object.h"

namespace field {

void CameraWall::Start() {
  halfWidth = kHalfWidth;
  halfHeight = kHalfHeight;
}

void CameraWall::Wall() {
  engine::Vec3 c = object().position();
  // In this order, each reading what the one before left.
  if (c.y + halfHeight > up) c.y = up - halfHeight;
  if (c.y - halfHeight < down) c.y = down + halfHeight;
  if (c.x + halfWidth > right) c.x = right - halfWidth;
  if (c.x - halfWidth < left) c.x = left + halfWidth;
  object().SetPosition({c.x, c.y, 0});
}

}  // namespace field
