#include "field/player/Player.h"

#include <algorithm>

#include "field/maps/MapManager.h"
#include "field/player/JoyStick.h"
#include "platform/engine/Object.h"

namespace field {

void Player::Update() {
  const JoyStick* stick = JoyStick::Instance();
  if (!stick || die || stick->leftRight == 0) return;
  engine::Vec3 p = object().position();
  p.x += static_cast<float>(stick->leftRight) * kPlaceholderSpeed * time().deltaTime;
  if (const MapManager* maps = MapManager::Instance())
    p.x = std::clamp(p.x, maps->Wall_Left(), std::max(maps->Wall_Left(), maps->Wall_Right()));
  object().SetPosition(p);
  object().localScale.x = stick->leftRight < 0 ? -1.0f : 1.0f;
}

}  // namespace field
