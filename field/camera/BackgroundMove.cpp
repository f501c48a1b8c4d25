/*
 * Places the layer at the camera on Start, then divides the camera's position by kParallax at each
 * Move.
 */
#include "field/camera/BackgroundMove.h"

#include "field/camera/SmoothStep.h"
#include "platform/engine/Object.h"

namespace field {

void BackgroundMove::Start() {
  if (const engine::Object* camera = target.Get()) {
    const engine::Vec3 c = camera->position();
    object().SetPosition({c.x, c.y + kLift, 0});
  }
}

void BackgroundMove::Move() {
  const engine::Object* camera = target.Get();
  if (!camera) return;
  const engine::Vec3 c = camera->position();
  const float dt = time().deltaTime;
  // Smoothing time 0: each step is the jump to its goal.
  engine::Vec2 at = object().position().xy();
  // One axis at a time, the other being its own goal. A camera at x = 11 puts the layer at x = 10.
  at = SmoothStep(at, {c.x / kParallax, at.y}, velocity, 0, dt);
  at = SmoothStep(at, {at.x, (c.y + kLift) / kParallax}, velocity, 0, dt);
  object().SetPosition({at.x, at.y, 0});
}

}  // namespace field
