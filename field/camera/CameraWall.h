#pragma once

#include "platform/engine/Component.h"

namespace field {

// Keeps the camera's view inside the map's bounds. A map narrower than the view is
// shown from its left edge, one lower than the view from its bottom edge.
class CameraWall : public engine::Component {
 public:
  // Half the view of the phone's screen, in world units.
  static constexpr float kHalfWidth = 5.458f;
  static constexpr float kHalfHeight = 2.866f;

  float left = 0, right = 0, up = 0, down = 0;
  float halfWidth = 0, halfHeight = 0;

  void Start() override;
  void Wall();
};

}  // namespace field
