#pragma once

#include "platform/engine/Component.h"

namespace field {

// The game-over panel's button: back to life at the town of the last field region.
class Recall : public engine::Component {
 public:
  static constexpr int kRevivalHp = 50;

  void Recalls();
};

}  // namespace field
