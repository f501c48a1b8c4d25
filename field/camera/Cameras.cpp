/*
 * Finds the mover and the wall on its own object, hands them the player and the map's bounds, and
 * runs them in each physics step. The hand-over happens once, in Start, so the bounds are those
 * MapManager gives then.
 */
#include "field/camera/Cameras.h"

#include "field/camera/CameraMove.h"
#include "field/camera/CameraWall.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace field {

void Cameras::Start() {
  if (auto* m = object().GetComponent<CameraMove>()) {
    move_ = m->ref<CameraMove>();
    if (engine::Object* player = world().Find(Player::kObjectName)) m->target = player->ref();
  }
  if (auto* w = object().GetComponent<CameraWall>()) {
    wall_ = w->ref<CameraWall>();
    if (const MapManager* maps = MapManager::Instance()) {
      w->left = maps->Wall_Left();
      w->right = maps->Wall_Right();
      w->up = maps->Wall_Up();
      w->down = maps->Wall_Down();
    }
  }
}

void Cameras::FixedUpdate() {
  if (CameraMove* m = move_.Get()) m->Move();
  // Must follow Move: Wall corrects the position Move has just set.
  if (CameraWall* w = wall_.Get()) w->Wall();
}

}  // namespace field
