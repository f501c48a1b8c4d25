/*
 * Starts one relative sideways tween on the bullet; with no bullet set, nothing moves.
 */
#include "field/skills/Skill_Bullet.h"

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace field {

void Skill_Bullet::Start() {
  engine::Object* b = bullet.Get();
  if (!b) return;
  tween::MoveXBy(*b, object().localScale.x > 0 ? kDistance : -kDistance, kSeconds);
}

}  // namespace field
