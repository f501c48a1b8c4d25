/*
 * Copies one character's rows of the skill table into parallel arrays that share the skill index,
 * and rescales single skills by their saved level. Awake sizes every array first, and Take then
 * fills one index from its row, keeping the damage and MP cost a second time as bases. Stat relies
 * on both steps: it recomputes from the bases, so calling it again does not compound.
 */
#include "field/skills/SkillManager.h"

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "tables/CopyTable.h"

namespace field {

void SkillManager::Awake() {
  skillDB_ = tables::CopyTable<tables::SkillTable>();
  const size_t n = skill.size();
  icon.resize(n);
  for (auto* list : {&level, &getLv, &mp, &mpUp, &damage, &damageUp, &mobCount, &attackCount,
                     &baseDamage_, &baseMp_})
    list->assign(n, 0);
  coolTime.assign(n, 0);
  const core::Database* db = core::Database::Instance();
  const int slot = db ? db->slotNum : 0;
  for (size_t i = 0; i < n; ++i) {
    // Slot 1, skill 3 reads row 1000 + 1000 + 3 = 2003.
    const int id = RowId(slot, static_cast<int>(i));
    auto row = skillDB_.Find([id](const tables::SkillTable& r) { return r.id == id; });
    if (row)
      Take(i, *row);
    else
      // The skill stays at zero: it costs nothing, hits nothing and needs no level.
      core::LogProblem("content", "the skill table has no row " + std::to_string(id));
  }
}

void SkillManager::Take(size_t i, const tables::SkillTable& row) {
  getLv[i] = row.getLv;
  mp[i] = row.mp;
  mpUp[i] = row.mpUp;
  damage[i] = row.damage;
  damageUp[i] = row.damageUp;
  mobCount[i] = row.mobCount;
  attackCount[i] = row.attackCount;
  coolTime[i] = row.cooltime;
  baseDamage_[i] = row.damage;
  baseMp_[i] = row.mp;
}

void SkillManager::Stat(int index) {
  if (!Has(index)) return;
  const auto i = static_cast<size_t>(index);
  const core::Database* db = core::Database::Instance();
  int saved = 0;
  if (db && db->slot)
    for (const auto& s : db->slot->skill)
      if (s.id == index) {
        saved = s.level;
        break;
      }
  level[i] = saved + 1;
  damage[i] = baseDamage_[i] + damageUp[i] * level[i];
  // A saved level of 2 makes level 3: three damageUp steps, but two mpUp steps. A zero cost stays
  // zero.
  if (mp[i] != 0) mp[i] = baseMp_[i] + mpUp[i] * (level[i] - 1);
}

}  // namespace field
