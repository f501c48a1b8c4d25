/*
 * Gates the teleport buttons with the ready flag: an accepted press clears it and passes the
 * direction to the player's Player_Teleport, and the Delay routine sets it again.
 */
#include "field/controls/ControllerTeleport.h"

#include "field/player/Player.h"
#include "field/player/Player_Teleport.h"
#include "platform/engine/Object.h"

namespace field {

void ControllerTeleport::Press(bool up) {
  Player* p = target.Get();
  if (!ready || !p || p->attack) return;
  // Refused presses return before this, so they start no rest.
  ready = false;
  if (auto* teleport = p->object().GetComponent<Player_Teleport>()) {
    if (up)
      teleport->TeleportUp();
    else
      teleport->TeleportDown();
  }
  StartRoutine(Delay());
}

engine::Routine ControllerTeleport::Delay() {
  co_await engine::Wait(kRearmSeconds);
  ready = true;
}

}  // namespace field
