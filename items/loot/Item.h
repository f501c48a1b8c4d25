#pragma once

#include "platform/engine/Component.h"

namespace items {

// A drop lying in the map. The player's body and the pet mark it as touched; the
// pick-up that follows, the flight and the fade come with the loot.
class Item : public engine::Component {
 public:
  static constexpr int kLayer = 13;

  bool touch = false;  // the player or the pet touches it
};

}  // namespace items
