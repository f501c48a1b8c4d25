#pragma once

#include <string>

#include "platform/services/TaskResult.h"

namespace testing_support {

using services::TaskStatus;

// What a fake service does with one call: succeed, fault or cancel, at once (on
// the next frame), after some frames, or only when the test releases it.
struct ScriptedOutcome {
  TaskStatus status = TaskStatus::Succeeded;
  std::string error;
  int delayFrames = 0;
  bool hold = false;

  static ScriptedOutcome Succeed() { return {}; }
  static ScriptedOutcome Fault(std::string why = "scripted fault") {
    return {TaskStatus::Faulted, std::move(why), 0, false};
  }
  static ScriptedOutcome Cancel() { return {TaskStatus::Cancelled, "cancelled", 0, false}; }
  ScriptedOutcome After(int frames) const {
    ScriptedOutcome o = *this;
    o.delayFrames = frames;
    return o;
  }
  ScriptedOutcome Held() const {
    ScriptedOutcome o = *this;
    o.hold = true;
    return o;
  }
};

}  // namespace testing_support
