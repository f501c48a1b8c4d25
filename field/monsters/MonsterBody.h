#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace field {

class Monster;

// A normal monster's 0.4 s hit stun, in which it slides back instead of walking.
class MonsterBody : public engine::Component {
 public:
  static constexpr double kStunSeconds = 0.4;

  engine::Ref<Monster> monster;

  // Starts the stun again from its beginning.
  void Restart();
  engine::Routine Bodys();
};

}  // namespace field
