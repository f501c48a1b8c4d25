/*
 * Looks up parameters and states by name, the first match winning, and lists the faults that would
 * keep a controller from playing.
 */
#include "platform/anim/AnimatorController.h"

namespace anim {
namespace {

// The two axes are checked separately, so a state with two unknown parameters adds two problems.
void CheckBlend(const AnimatorController& c, const AnimatorState& s, const std::string& where,
                std::vector<std::string>& problems) {
  for (const std::string* p : {&s.blendX, &s.blendY})
    if (c.FindParameter(*p) < 0)
      problems.push_back(where + ": blends over the unknown parameter \"" + *p + "\"");
}

}  // namespace

int AnimatorController::FindParameter(std::string_view parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view state) const {
  // Refuses a bad layer with the same -1 as an unknown state, so callers need only one test.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> AnimatorController::Problems() const {
  std::vector<std::string> problems;
  if (layers.empty()) problems.push_back("the controller has no layer");
  for (size_t l = 0; l < layers.size(); ++l) {
    const AnimatorLayer& layer = layers[l];
    std::string where = "layer \"" + layer.name + "\"";
    if (layer.states.empty()) problems.push_back(where + " has no state");
    // A layer without states is reported here as well, since its default of 0 is not below a count
    // of 0.
    if (layer.defaultState < 0 || layer.defaultState >= static_cast<int>(layer.states.size()))
      problems.push_back(where + ": the default state is out of range");
    for (const AnimatorState& s : layer.states)
      if (s.isBlend()) CheckBlend(*this, s, where + ", state \"" + s.name + "\"", problems);
  }
  return problems;
}

}  // namespace anim
