#pragma once

#include "platform/engine/Component.h"

namespace field {

// The short-lived hit object of a boss attack. Its attack is what the player's
// contact damage reads; the attack loop that makes it comes with the monsters.
class BossAttack : public engine::Component {
 public:
  static constexpr int kLayer = 16;

  int attack = 0;
};

}  // namespace field
