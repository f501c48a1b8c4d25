#pragma once

#include "platform/engine/Singleton.h"

namespace field {

// The stick's outputs as the rest of the game reads them. The on-screen stick
// arrives with the controls' issue; until then the keyboard drives it: Left or A
// and Right or D for leftRight, Up or W for upDown.
class JoyStick : public engine::Singleton<JoyStick> {
 public:
  int leftRight = 0;  // -1, 0, 1
  int upDown = 0;     // 0, 1 (held up)
  // Off, the outputs are left to whoever sets them (auto play, tests).
  bool keyboard = true;

  void Update() override;
};

}  // namespace field
