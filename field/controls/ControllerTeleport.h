#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace field {

class Player;

// The teleport buttons: a press teleports the player unless it is in its attack
// window, then the buttons rest for 0.5 s.
class ControllerTeleport : public engine::Component {
 public:
  static constexpr double kRearmSeconds = 0.5;

  engine::Ref<Player> target;
  bool ready = true;

  void TeleportUp() { Press(true); }
  void TeleportDown() { Press(false); }

 private:
  void Press(bool up);
  engine::Routine Delay();
};

}  // namespace field
