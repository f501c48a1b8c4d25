#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tables/RowRecords.h"
#include "tests/support/FieldRig.h"

namespace field {
class Monster;
class MonsterDrop;
class SkillManager;
}  // namespace field
namespace items {
class Item;
}

namespace testing_support {

// A fight on FlatMap: the character stands on the floor at kHeroX facing right, and the
// test places monsters on the floor, sets the drop rows and the skills' values, and
// presses the quick slots' keys. Steps are one physics step each, as in FieldRig.
struct FightRig : FieldRig {
  static constexpr float kHeroX = 4;
  static constexpr float kMonsterAbove = 0.5f;  // a monster's body over the floor

  explicit FightRig(int level = 1);
  explicit FightRig(const CharacterSpec& who);

  // A monster of this row standing on the floor at x (see FixtureMonster).
  field::Monster& MonsterAt(const tables::MonsterTable& row, float x);
  // The drop table holds these rows alone.
  void Drops(std::initializer_list<tables::DropTable> rows);
  // The skill values of one index, after the table's.
  void SkillValues(int index, int attackCount, int mobCount, float coolTime, int mp);
  // Presses and lets go of quick slot i's key (1 to 8) in one frame.
  void PressSlot(int slot);

  std::vector<items::Item*> Loot();
  // The texts of the damage numbers showing now, oldest first.
  std::vector<std::string> Numbers();
  field::MonsterDrop& drops();
  field::SkillManager& skills();
};

}  // namespace testing_support
