#pragma once

#include <functional>

#include "platform/input/EventSource.h"
#include "platform/input/Key.h"

union SDL_Event;

namespace input {

// The real window's events: the mouse (the left button as the one touch, the
// wheel), keys, typed text and closing. The renderer has already turned mouse
// positions into canvas pixels; they are flipped here to y up. Keys are read by
// where they sit on the keyboard (their scancode), so the key map holds on every
// layout; typed text still follows the layout.
class SdlEventPump : public EventSource {
 public:
  // Sees every event first; an event it takes (true) reaches nothing else. The window
  // takes its own keys this way.
  using WindowEvents = std::function<bool(const SDL_Event&)>;

  explicit SdlEventPump(WindowEvents windowEvents = {}) : windowEvents_(std::move(windowEvents)) {}

  void Pump(Input& input) override;
  // The key at an SDL scancode's place.
  static Key KeyOf(int sdlScancode);

 private:
  WindowEvents windowEvents_;
};

}  // namespace input
