#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

// Follows the player: across at once, up and down only out of a dead zone around
// the line 0.69 above the player, gliding there with a short spring. While the
// screen is nearly black (a map change) it is on the player at once.
class CameraMove : public engine::Component {
 public:
  static constexpr float kBelow = 0.35f, kAbove = 0.6f;  // the dead zone around the line
  static constexpr float kFadeSnap = 0.8f;               // fade opacity that snaps

  engine::Ref<engine::Object> target;  // the player
  float smoothTime = 0.11f;
  float offsetY = 0.69f;

  void Move();
};

}  // namespace field
