#pragma once

#include <cstdint>

#include "platform/input/EventSource.h"
#include "platform/input/Key.h"

namespace input {

// The real window's events: the mouse (the left button as the one touch, the
// wheel), keys, typed text and closing. The renderer has already turned mouse
// positions into canvas pixels; they are flipped here to y up.
class SdlEventPump : public EventSource {
 public:
  void Pump(Input& input) override;
  static Key KeyOf(int32_t sdlKeycode);
};

}  // namespace input
