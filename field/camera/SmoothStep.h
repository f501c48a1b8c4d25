#pragma once

#include "platform/engine/Math.h"

namespace field {

// One step of a critically damped spring from `current` towards `goal`, over the
// given smoothing time; `velocity` is the spring's state, updated. A smoothing time
// of 0 (or less) is the jump to the goal, with the spring at rest.
engine::Vec2 SmoothStep(engine::Vec2 current, engine::Vec2 goal, engine::Vec2& velocity,
                        float smoothTime, float deltaTime);

}  // namespace field
