/*
 * Centres its object on the player in each late update, holding it back near the walls so that the
 * main camera's view stays inside the map.
 */
#include "scenes/FollowPlayer.h"

#include <algorithm>

#include "field/maps/MapManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/video/Camera.h"

namespace scenes {

void FollowPlayer::LateUpdate() {
  const field::MapManager* maps = field::MapManager::Instance();
  engine::Object* player = maps ? maps->player() : nullptr;
  if (!player) return;
  engine::Vec3 target = player->position();
  const video::Camera* camera = video::Camera::Main(world());
  const float hw = camera ? camera->halfWidth() : 0, hh = camera ? camera->halfHeight() : 0;
  // If the view is larger than the map, lo exceeds hi, which std::clamp does not allow, so the
  // middle is taken: walls at -3 and 3 with half width 5 give 2 and -2, hence 0.
  auto hold = [](float v, float lo, float hi) {
    return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
  };
  target.x = hold(target.x, maps->Wall_Left() + hw, maps->Wall_Right() - hw);
  target.y = hold(target.y, maps->Wall_Down() + hh, maps->Wall_Up() - hh);
  // Depth stays the object's own.
  target.z = object().position().z;
  object().SetPosition(target);
}

}  // namespace scenes
