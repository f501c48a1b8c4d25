#pragma once

namespace input {

class Input;

// Where input events come from each frame: the window's event queue, or nothing
// in tests, which inject events instead.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Hands every waiting event to input.Inject.
  virtual void Pump(Input& input) = 0;
};

}  // namespace input
