#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/World.h"

namespace engine {

// Drives a world by hand for tests and tools: no window, no real clock.
class HeadlessRunner {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  World& world() { return world_; }
  // Steps frames of a given length; a hook may stop early by returning true.
  int Step(int frames, double frameSeconds = kFrame, const std::function<bool()>& stop = {});
  // Steps until the condition holds or the frame limit is reached; true when it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames,
                 double frameSeconds = kFrame);
  bool Load(std::string_view scene, LoadMode mode = LoadMode::Single) {
    return world_.LoadSceneNow(scene, mode);
  }

 private:
  World world_;
};

}  // namespace engine
