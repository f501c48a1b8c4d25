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
  bool lost = false;  // a backend call that takes effect but whose reply is lost

  static ScriptedOutcome Succeed() { return {}; }
  static ScriptedOutcome Fault(std::string why = "scripted fault") {
    return {TaskStatus::Faulted, std::move(why), 0, false, false};
  }
  static ScriptedOutcome Cancel() { return {TaskStatus::Cancelled, "cancelled", 0, false, false}; }
  // The call takes effect on the backend, then its reply is lost: a fault.
  static ScriptedOutcome Lost(std::string why = "the reply was lost") {
    return {TaskStatus::Faulted, std::move(why), 0, false, true};
  }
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
