#pragma once

#include "platform/engine/Component.h"

namespace field {

// The desktop's keys for the touch controls, through the input's key map: the move
// keys and Up drive the stick (ignored while auto play is on, as the stick is), and
// the other keys press the jump, quick-slot, teleport and potion buttons, which are
// off with the control canvas while auto play is on; the auto key always works. A held key
// sets the stick each frame; letting go of the last one releases it once, so a drag
// of the on-screen stick is not undone by keys nobody presses.
class ControllerKeys : public engine::Component {
 public:
  void Update() override;

 private:
  void Steer(bool autoPlay);
  void Press();

  bool moveHeld_ = false;
  bool upHeld_ = false;
};

}  // namespace field
