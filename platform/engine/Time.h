#pragma once

#include <cstdint>

#include "platform/engine/FrameOrder.h"

namespace engine {

// The clocks of one world. Read by components; advanced only by World::Tick.
struct Time {
  float deltaTime = 0;          // scaled; 0.02 inside FixedUpdate
  float unscaledDeltaTime = 0;  // real length of the frame, capped at kMaximumDeltaTime
  float fixedDeltaTime = static_cast<float>(kFixedDeltaTime);
  float timeScale = 1;
  double time = 0;  // game time: the sum of scaled frame times
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
