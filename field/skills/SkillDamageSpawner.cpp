/*
 * Deals one skill's hits to one monster and shows them one after another. Target stores the inputs
 * and starts the Damage routine, which rolls all the hits at once, applies their sum to the
 * monster and then shows a number per wait until they run out or the monster is gone. The rolled
 * hits are kept in two parallel lists that ShowHit reads by index. The sound counter in SFX is
 * shared between spawners, so a place taken there has to be given back however this object ends.
 */
#include "field/skills/SkillDamageSpawner.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "core/terms/TermKeys.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/Monster.h"
#include "field/skills/DamagePopup.h"
#include "field/stats/Stat.h"
#include "platform/engine/Convert.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace field {
namespace {

constexpr float kChanceTop = 1000000, kCriticalTop = 10000.1f;
constexpr float kCriticalBase = 135;  // a critical's damage starts at 135 %
constexpr int kGuardFrom = 5;         // levels above the character a hit may be zeroed
constexpr int kGuardStep = 500;       // per level beyond, out of 10000
constexpr int kSpread = 10;           // percent either way

int64_t Trunc(float value) {
  return engine::TruncToInt64(value);
}

}  // namespace

// Gathers plain values, so that RollHit depends on nothing but these and the random draws.
SkillDamageSpawner::HitInputs SkillDamageSpawner::HitInputs::Of(const Stat& stat,
                                                                const Monster& monster,
                                                                int characterLevel,
                                                                int damagePercent) {
  HitInputs in;
  in.hitRate = stat.hitRate;
  in.damage = stat.damage;
  in.finalDamage = stat.finalDamage;
  in.normalMonsterDamage = stat.normalMonsterDamage;
  in.bossMonsterDamage = stat.bossMonsterDamage;
  in.critRate = stat.crit_Rate;
  in.critDamage = stat.crit_Damage;
  in.characterLevel = characterLevel;
  in.monsterHitRate = monster.hitRate;
  in.monsterLevel = monster.lv;
  in.monsterType = monster.type;
  in.damagePercent = damagePercent;
  return in;
}

// Works out one hit in a fixed order, cutting to a whole number after each step, so moving a step
// can change the result. With damage 40, bonus 10 and final damage 1000 the base is 1.5 * 1000 =
// 1500. A critical with critDamage 15 makes it 150 %, 2250, and a skill of 200 % makes that 4500.
// Level factor, guard and spread follow.
SkillDamageSpawner::Hit SkillDamageSpawner::RollHit(const HitInputs& in, engine::Random& draws) {
  // The chance is an integer quotient; 64 bits keep a damaged save from overflowing it.
  const float chance =
      in.monsterHitRate == 0
          ? 100.0f
          : static_cast<float>(int64_t{in.hitRate} * 100 / int64_t{in.monsterHitRate});
  // The quotient drops its fraction: hit rate 50 against 80 gives 62, so draws above 620000 miss.
  // A miss returns before any of the later draws.
  if (draws.Range(1.0f, kChanceTop) > std::min(chance, 100.0f) * 10000) return {};
  const int bonus =
      in.monsterType == Monster::kNormal ? in.normalMonsterDamage : in.bossMonsterDamage;
  const float base = static_cast<float>(int64_t{in.damage} + bonus + 100) / 100 *
                     static_cast<float>(in.finalDamage);
  int64_t d = Trunc(base);
  Hit hit;
  // A critical rate of 25 sets the limit at 2500 on a scale of about 10000.
  if (draws.Range(1.0f, kCriticalTop) <= static_cast<float>(in.critRate) * 100) {
    d = Trunc(static_cast<float>(in.critDamage + kCriticalBase) / 100 * static_cast<float>(d));
    hit.type = DamagePopup::kCritical;
  }
  d = Trunc(static_cast<float>(in.damagePercent) / 100 * static_cast<float>(d));
  const int above = in.monsterLevel - in.characterLevel;
  d = Trunc(static_cast<float>(d * HitLevelFactor(-above)) / 100);
  if (above >= -4) {
    const int r = draws.Range(1, 10001);
    // At 5 levels above, the limit is 0 and no hit is lost; at 7 it is 1000, one in ten. From 4
    // below to 5 above the draw is made all the same, so skipping it would shift the random
    // numbers that follow.
    if (r <= (above - kGuardFrom) * kGuardStep) d = 0;
  }
  const int v = draws.Range(-kSpread, kSpread + 1);
  // A spread of -10 turns 4500 into 4050. The cap comes after it, so the spread cannot lift a hit
  // over the cap.
  d = Trunc(static_cast<float>(d * (100 + v)) / 100);
  hit.damage = std::min<int64_t>(d, kDamageCap);
  return hit;
}

void SkillDamageSpawner::Target(engine::Object& target, int id, int percent, int count,
                                std::string hitEffect) {
  monster = target.GetComponentRef<Monster>();
  skillId = id;
  damagePercent = percent;
  attackCount = count;
  effect = std::move(hitEffect);
  // Started last, because the routine reads the fields set above.
  StartRoutine(Damage());
}

engine::Routine SkillDamageSpawner::Damage() {
  Monster* m = monster.Get();
  const Stat* stat = Stat::Instance();
  const core::Database* db = core::Database::Instance();
  if (!m || !stat) {
    world().Destroy(&object());
    co_return;
  }
  // Taken once for all the hits; without a save slot the character counts as level 0.
  const HitInputs in = HitInputs::Of(*stat, *m, db && db->slot ? db->slot->lv : 0, damagePercent);
  engine::Random& draws = world().random().Get(engine::RandomConcern::Field);
  int64_t sum = 0;
  for (int k = 0; k < attackCount; ++k) {
    const Hit hit = RollHit(in, draws);
    damageBox_.push_back(hit.damage);
    damageType_.push_back(hit.type);
    sum += hit.damage;
  }
  // The monster takes the whole sum before the first number appears; the numbers after it are
  // display only.
  m->DamageCalculation(sum);
  counting_ = 0;
  damageHeight_ = 0;
  if (core::SFX* sfx = core::SFX::Instance();
      sfx && sfx->skillDamage_Count_0 < sfx->skillDamage_CountMax_0) {
    ++sfx->skillDamage_Count_0;
    sound_ = true;
  }
  // The monster may go during a wait, so the reference is tested before each number; ShowHit
  // relies on this and uses it unchecked.
  while (counting_ < attackCount && monster) {
    ShowHit(static_cast<size_t>(counting_));
    co_await engine::Wait(kShowSeconds);
  }
  GiveSoundBack();
  world().Destroy(&object());
}

void SkillDamageSpawner::ShowHit(size_t k) {
  Monster* m = monster.Get();
  if (sound_)
    if (core::SFX* sfx = core::SFX::Instance())
      sfx->PlayByName("Play_SkillDamage_" + core::TermKeys::Padded(skillId, 4));
  const engine::Vec3 at = m->object().position();
  const float height = static_cast<float>(damageHeight_);
  // Each further number stands one step higher than the one before, as damageHeight_ grows with
  // every call.
  DamagePopup::Create({at.x, at.y + kNumberHeight + kNumberStep * height}, damageBox_[k],
                      damageType_[k], false);
  if (!effect.empty()) world().Instantiate(effect, {at.x, at.y + kEffectStep * height, 0});
  ++counting_;
  ++damageHeight_;
  // The monster is told when the last number is out, not when the damage was dealt.
  if (counting_ == attackCount) m->damageEnd = true;
}

// A map change destroys the object between its numbers: the slot still goes back, or
// the hit sounds would stay silent for the rest of the run.
void SkillDamageSpawner::OnDestroy() {
  GiveSoundBack();
}

void SkillDamageSpawner::GiveSoundBack() {
  // Called at the routine's end and again from OnDestroy: clearing the flag makes the second call
  // do nothing, so one place is never returned twice.
  if (!sound_) return;
  sound_ = false;
  if (core::SFX* sfx = core::SFX::Instance())
    sfx->skillDamage_Count_0 = std::max(0, sfx->skillDamage_Count_0 - 1);
}

}  // namespace field
