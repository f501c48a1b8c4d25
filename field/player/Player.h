#pragma once

#include "platform/engine/Component.h"

namespace field {

// The player character. This holds the state other parts read; movement, jumps,
// attacks and death arrive with the player's own issue. Until then it walks left
// and right with the stick so that a map can be crossed.
class Player : public engine::Component {
 public:
  static constexpr float kPlaceholderSpeed = 3.5f;  // units a second

  bool stand = false;  // the foot touches ground or a platform (layer 8)
  bool die = false;
  int jumpCount = 0;
  bool attack = false;

  void Update() override;
};

}  // namespace field
