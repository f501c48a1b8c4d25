#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace field {

class Monster;

// The revive of a dead monster in place: 7 s after its fade-out it is back where it
// started, with full HP and no longer chasing, and fades in.
class MonsterSpawn : public engine::Component {
 public:
  static constexpr double kReviveSeconds = 7;

  engine::Ref<Monster> monster;
  float spawnX = 0;

  // Starts the revive wait again from its beginning.
  void Restart();
  engine::Routine Regen();
};

}  // namespace field
