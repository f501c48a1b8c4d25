/*
 * Advances the owned world by repeated Tick calls, for a set number of frames or until a condition
 * holds.
 */
#include "platform/engine/HeadlessRunner.h"

namespace engine {

int HeadlessRunner::Step(int frames, double frameSeconds, const std::function<bool()>& stop) {
  for (int i = 0; i < frames; ++i) {
    world_.Tick(frameSeconds);
    if (stop && stop()) return i + 1;
  }
  return frames;
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& condition, int maxFrames,
                               double frameSeconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    world_.Tick(frameSeconds);
  }
  // The last Tick may have met the condition, so it is asked again.
  return condition();
}

}  // namespace engine
