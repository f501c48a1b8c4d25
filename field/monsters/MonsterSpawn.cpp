/*
 * Revives a monster after a wait; a restart first stops the wait already running, so two revives
 * never overlap.
 */
#include "field/monsters/MonsterSpawn.h"

#include "field/monsters/Monster.h"
#include "platform/engine/Object.h"

namespace field {

void MonsterSpawn::Restart() {
  Monster* m = monster.Get();
  if (!m) return;
  StopRoutine(m->regen);
  m->regen = {};
  if (m->enabled()) m->regen = StartRoutine(Regen());
}

engine::Routine MonsterSpawn::Regen() {
  co_await engine::Wait(kReviveSeconds);
  Monster* m = monster.Get();
  if (!m) co_return;
  m->hp = m->hp_Max;
  m->die = m->sw = m->damageEnd = m->chase = false;
  const engine::Vec3 p = m->object().position();
  // Only x returns to the spawn point; the current height is kept.
  m->object().SetPosition({spawnX, p.y, 0});
  m->FadeIn();
}

}  // namespace field
