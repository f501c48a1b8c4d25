/*
 * Records component lifecycle hooks as text lines, so that a test can compare their exact order
 * across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace testing_support {

// Writes every hook call as "<object>.<Hook>" into a shared log.
class HookRecorder : public engine::Component {
 public:
  // The log is borrowed and must outlive the component, because hooks still write to it while the
  // object is being destroyed.
  explicit HookRecorder(std::vector<std::string>* log) : log_(log) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The name is read at the time of the call, so a renamed object logs under its new name.
  void Note(const char* hook) { log_->push_back(object().name + "." + hook); }
  std::vector<std::string>* log_;
};

}  // namespace testing_support
