#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace scenes {

// An effect's stand-in that fades out and removes itself after its time.
class EffectLife : public engine::Component {
 public:
  float seconds = 0.5f;

  void Start() override;

 private:
  engine::Routine Life();
};

}  // namespace scenes
