/*
 * Advances the spring by one step in closed form, keeping its speed in the caller's velocity.
 */
#include "field/camera/SmoothStep.h"

namespace field {

engine::Vec2 SmoothStep(engine::Vec2 current, engine::Vec2 goal, engine::Vec2& velocity,
                        float smoothTime, float deltaTime) {
  // Also keeps smoothTime = 0 out of the division below.
  if (smoothTime <= 0 || deltaTime <= 0) {
    velocity = {};
    return smoothTime <= 0 ? goal : current;
  }
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x without calling exp: smoothTime 0.11 and deltaTime 0.02 give x = 0.364 and a
  // decay of about 0.695.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vec2 change = current - goal;
  const engine::Vec2 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  engine::Vec2 out = goal + (change + temp) * decay;
  // Never past the goal: a spring that would overshoot stops on it.
  const engine::Vec2 toGoal = goal - current, past = out - goal;
  // A positive dot product means out lies beyond the goal in the direction of travel.
  if (toGoal.x * past.x + toGoal.y * past.y > 0) {
    out = goal;
    velocity = {};
  }
  return out;
}

}  // namespace field
