#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace field {

// The skills of the current character, by skill index (0 to 7): their templates and
// icons, and their values from the character's block of the skill table (rows 1000 +
// 1000 x slot number + index) with the saved enchant levels.
class SkillManager : public engine::Singleton<SkillManager> {
 public:
  static constexpr int kRowBlock = 1000;

  // A skill's hit box: the offset and size of its template's collider.
  struct Reach {
    engine::Vec2 offset, size;
  };

  // Scene data: the skill templates, the icon of each template's Skill, and the hit
  // box of each template (what auto play tests its target against).
  std::vector<std::string> skill;
  std::vector<std::string> icon;
  std::vector<Reach> reach;

  std::vector<int> level;  // the saved level + 1, set by Stat
  std::vector<int> getLv, mp, mpUp, damage, damageUp, mobCount, attackCount;
  std::vector<float> coolTime;

  // The table is read when the object is made, for the character chosen then.
  void Awake() override;
  // Recomputes the level, damage and MP cost of one skill from the save.
  void Stat(int index);

  int count() const { return static_cast<int>(skill.size()); }
  bool Has(int index) const { return index >= 0 && index < count(); }
  // The row id of a skill of a slot: 1000 + 1000 x slot + index.
  static int RowId(int slot, int index) { return kRowBlock + kRowBlock * slot + index; }

 private:
  void Take(size_t index, const tables::SkillTable& row);

  tables::RowList<tables::SkillTable> skillDB_;
  std::vector<int> baseDamage_, baseMp_;
};

}  // namespace field
