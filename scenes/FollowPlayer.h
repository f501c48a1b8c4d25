#pragma once

#include "platform/engine/Component.h"

namespace scenes {

// Keeps its object over the player, inside the map's walls: the stand-in for the
// map camera and the background layers until their own issue.
class FollowPlayer : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace scenes
