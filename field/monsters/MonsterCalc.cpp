/*
 * Takes hits and settles kills in two steps. DamageCalculation only lowers the HP, which may pass
 * below zero; Die_Calculation later finds it spent, sets die so that the rewards come once per
 * death, and hands out drops, experience and counts before it saves.
 */
#include "field/monsters/MonsterCalc.h"

#include "core/save/Database.h"
#include "core/screens/InfoText.h"
#include "field/drops/MonsterDrop.h"
#include "field/monsters/BossHp.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterBody.h"
#include "field/stats/Stat.h"
#include "platform/engine/Convert.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"
#include "tables/Max.h"

namespace field {
namespace {

int CharacterLevel() {
  const core::Database* db = core::Database::Instance();
  return db && db->slot ? db->slot->lv : 0;
}

void Raise(const std::function<void(int)>& counter, int id) {
  if (counter) counter(id);
}

}  // namespace

void MonsterCalc::DamageCalculation(int64_t damage) {
  Monster* m = monster.Get();
  if (!m) return;
  m->hp -= damage;
  const bool normal = m->type == Monster::kNormal;
  // With a character at level 10, a damaging hit stuns a level 14 monster but not a level 15 one.
  // A dead monster restarts the stun even on a miss.
  if (normal && ((damage > 0 && m->lv - CharacterLevel() < kStunLevels) || m->die))
    if (MonsterBody* body = m->body()) body->Restart();
  m->chase = true;
  if (m->hp > 0 && normal) m->ShowBars(true);
}

void MonsterCalc::Die_Calculation() {
  Monster* m = monster.Get();
  if (!m || m->die || m->hp > 0) return;
  m->hp = 0;
  m->die = true;
  m->guard = true;
  Drop(*m);
  GiveExp(*m);
  if (BossHp* bar = BossHp::Instance()) bar->Close();
  Count(*m);
  if (core::Database* db = core::Database::Instance()) db->Save();
}

void MonsterCalc::Drop(const Monster& m) const {
  MonsterDrop* drops = MonsterDrop::Instance();
  if (!drops) return;
  // DropItem takes no arguments, so the level, id and place must be set before the call.
  drops->monsterLv = m.lv;
  drops->monsterId = m.id;
  const engine::Object* foot = m.child(Monster::kFootChild);
  const physics::BoxCollider* box = m.footBox();
  const engine::Vec3 at = foot ? foot->position() : m.object().position();
  drops->position = {at.x, at.y + (box ? box->offset.y : 0)};
  drops->DropItem();
}

void MonsterCalc::GiveExp(const Monster& m) const {
  core::Database* db = core::Database::Instance();
  const Stat* stat = Stat::Instance();
  if (!db || !db->slot) return;
  const float rate = stat ? stat->exp : 100;
  float x = rate / 100 * static_cast<float>(m.dropExp) * ExpLevelFactor(m.lv - db->slot->lv);
  // A share between 0 and 1 becomes 1: at rate 100, 20 experience from a monster six levels below
  // gives 0.6, so 1. Eight or more levels below gives 0 and no gain.
  if (x > 0 && x < 1) x = 1;
  if (x <= 0 || db->slot->lv >= tables::Max::level) return;
  const int gained = engine::TruncToInt(x);
  // The sum is made in double, so it cannot overflow int before the conversion.
  db->slot->exp = engine::TruncToInt(static_cast<double>(db->slot->exp) + gained);
  if (core::InfoText* log = core::InfoText::Instance()) log->Info("exp", gained);
}

void MonsterCalc::Count(const Monster& m) const {
  const int d = m.lv - CharacterLevel();
  if (FieldMonster(m.id) && d >= -kNearLevels && d <= kNearLevels) {
    Raise(questPlus, kKillQuestDaily);
    Raise(questPlus, kKillQuestWeekly);
    Raise(achievePlus, kKillAchievement);
    Raise(guidePlus, kKillGuide);
  }
  // This one counts at any level difference: id 250 gives 2 + 199, so 201.
  if (FieldMonster(m.id)) Raise(achievePlus, m.id / 100 + kRegionAchievement);
  if (storyMonster) storyMonster(m.id);
}

}  // namespace field
