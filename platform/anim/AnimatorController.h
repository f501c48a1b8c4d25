#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"

namespace anim {

struct AnimatorParameter {
  std::string name;
  float defaultValue = 0;
};

// A layer plays one of its states at a time; it starts in its default state.
struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
};

// A set of named states and float parameters, shared by every animator that uses
// it (a controller is data; the playback belongs to each animator).
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view parameter) const;     // -1 when absent
  int FindState(int layer, std::string_view state) const;  // -1 when absent
  // What makes the controller unusable: empty layers, a default state out of
  // range, a blend over a parameter it lacks. Empty when it is sound.
  std::vector<std::string> Problems() const;
};

}  // namespace anim
