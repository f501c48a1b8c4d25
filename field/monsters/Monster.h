#pragma once

#include "platform/engine/Component.h"

namespace field {

// A monster of the map. These are the fields the player's contact damage reads; the
// monster's behaviour, its table row and its kill handling come with the monsters.
class Monster : public engine::Component {
 public:
  static constexpr int kLayer = 11;
  // `type`: 0 a normal monster, 1 a boss, 2 a monster with the boss bar only.
  static constexpr int kNormal = 0;

  int lv = 0;
  int attack = 0;
  int type = kNormal;
  bool die = false;
};

}  // namespace field
