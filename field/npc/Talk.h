#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace field {

// The speech bubble of a town NPC, on the bubble's canvas: hidden, then shown for a
// while now and then, in game time. A bubble whose text has no term keeps the look
// it was placed with.
class Talk : public engine::Component {
 public:
  static constexpr float kHiddenSeconds = 5;
  static constexpr float kHiddenExtra = 8.1f;  // a uniform draw from 0 to this, both in
  static constexpr float kShownSeconds = 4;

  void Start() override;

 private:
  engine::Routine Loop();
  void Show(bool shown);
};

}  // namespace field
