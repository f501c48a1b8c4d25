/*
 * Marks the monster as stunned for a fixed time, with the brake zeroed at both ends; a new hit
 * restarts the time.
 */
#include "field/monsters/MonsterBody.h"

#include "field/monsters/Monster.h"

namespace field {

void MonsterBody::Restart() {
  if (Monster* m = monster.Get()) RestartRoutine(m->bodys, Bodys());
}

engine::Routine MonsterBody::Bodys() {
  if (Monster* m = monster.Get()) {
    m->damaging = true;
    m->Speed(0);
  }
  co_await engine::Wait(kStunSeconds);
  if (Monster* m = monster.Get()) {
    m->Speed(0);
    m->damaging = false;
  }
}

}  // namespace field
