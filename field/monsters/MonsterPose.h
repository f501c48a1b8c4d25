#pragma once

#include "field/player/PlayerPose.h"

namespace field {

// A monster's animator has the figure's one blend state "Move" over "DirectionX" and
// "DirectionY", with its own three poses; the hit pose is also its death pose.
inline constexpr PlayerPose kMonsterIdle{1, 1};
inline constexpr PlayerPose kMonsterWalk{-1, 1};
inline constexpr PlayerPose kMonsterHit{0, -1};

}  // namespace field
