#pragma once

#include "platform/anim/Animator.h"

namespace field {

// A pose of the figure: the values of the animator's "DirectionX" and "DirectionY",
// between which its one blend state "Move" chooses the clip.
struct PlayerPose {
  float x = 0, y = 0;

  static constexpr const char* kState = "Move";
  static constexpr const char* kParameterX = "DirectionX";
  static constexpr const char* kParameterY = "DirectionY";

  void ApplyTo(anim::Animator* animator) const {
    if (!animator) return;
    animator->SetFloat(kParameterX, x);
    animator->SetFloat(kParameterY, y);
  }
};

inline constexpr PlayerPose kIdlePose{-1, 0};
inline constexpr PlayerPose kWalkPose{1, 0};
inline constexpr PlayerPose kJumpPose{0, 1};
inline constexpr PlayerPose kAttackPose{0, -1};

}  // namespace field
