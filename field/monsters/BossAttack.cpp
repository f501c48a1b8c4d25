/*
 * Ends the hit object by whichever comes first: the timer routine begun in Start, or the per-frame
 * check that finds the boss bar missing or closed.
 */
#include "field/monsters/BossAttack.h"

#include "field/monsters/BossHp.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace field {

void BossAttack::Start() {
  StartRoutine(Life());
}

engine::Routine BossAttack::Life() {
  co_await engine::Wait(kLifeSeconds);
  DestroySelf();
}

void BossAttack::Update() {
  const BossHp* bar = BossHp::Instance();
  if (!bar || !bar->IsOpen()) DestroySelf();
}

void BossAttack::DestroySelf() {
  world().Destroy(&object());
}

}  // namespace field
