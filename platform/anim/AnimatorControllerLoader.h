#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/anim/AnimatorController.h"

namespace anim {

class AnimationDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a controller from its JSON content file:
//   {
//     "name": "Player",
//     "parameters": {"DirectionX": 0, "DirectionY": 0},
//     "clips": {
//       "idle": {"length": 0.5, "loop": true, "frameRate": 8, "frames": ["Player/idle_0"]},
//       "walk": {"frameRate": 10, "frames": ["Player/walk_0", "Player/walk_1"]}
//     },
//     "layers": [{"name": "Base", "default": "Move", "states": [
//       {"name": "Move", "blend": {"x": "DirectionX", "y": "DirectionY",
//                                 "motions": [{"at": [-1, 0], "clip": "idle"}]}},
//       {"name": "Effect", "clip": "walk"}]}]
//   }
// A clip's "length" (seconds) is required unless it has frames and a frame rate,
// which then give it; "loop" is true when absent. "default" is the first state when
// absent. Any fault throws AnimationDataError naming the origin and the place.
AnimatorController ParseAnimatorController(std::string_view json, std::string_view origin);
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file);

}  // namespace anim
