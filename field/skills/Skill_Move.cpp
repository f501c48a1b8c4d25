/*
 * Starts two tweens along x from the skill's own position, one for the skill and one for the
 * character, each signed by its own object's facing.
 */
#include "field/skills/Skill_Move.h"

#include "field/player/Player.h"
#include "field/player/PlayerMove.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"

namespace field {

void Skill_Move::Start() {
  const float x0 = object().position().x;
  const float way = object().localScale.x > 0 ? kDistance : -kDistance;
  tween::MoveX(object(), x0 + way, kSeconds);
  engine::Object* character = world().Find(Player::kObjectName);
  if (!character) return;
  const float run = character->localScale.x > 0 ? kDistance : -kDistance;
  auto mover = character->GetComponentRef<PlayerMove>();
  // The walls are checked after each tween step, since the tween itself sets x without regard to
  // them.
  tween::MoveX(*character, x0 + run, kSeconds).OnUpdate([mover] {
    if (PlayerMove* m = mover.Get()) m->WallProtect();
  });
}

}  // namespace field
