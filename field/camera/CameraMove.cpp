/*
 * Takes one spring step from the camera's position towards a goal built from the player's.
 */
#include "field/camera/CameraMove.h"

#include "core/screens/FadeInOut.h"
#include "field/camera/SmoothStep.h"
#include "platform/engine/Object.h"

namespace field {

void CameraMove::Move() {
  const engine::Object* player = target.Get();
  if (!player) return;
  const engine::Vec3 c = object().position();
  const engine::Vec3 t = player->position();
  const float line = c.y - offsetY;
  // Inside the dead zone the goal is the camera's own height. With the player at y = 2, a camera
  // between 2.34 and 3.29 stays; one at 3.5 heads for 2.69.
  const float goalY = t.y - kBelow < line && line < t.y + kAbove ? c.y : t.y + offsetY;
  const engine::Vec2 goal{t.x, goalY};
  engine::Vec2 velocity;  // the spring starts at rest at every step
  engine::Vec2 next = SmoothStep(c.xy(), goal, velocity, smoothTime, time().deltaTime);
  const core::FadeInOut* fade = core::FadeInOut::Instance();
  if (fade && fade->alpha() >= kFadeSnap) next = goal;
  object().SetPosition({next.x, next.y, 0});
}

}  // namespace field
