/*
 * Sets up a fight on the flat map on top of FieldRig: the constructor places the character, and
 * the helpers then write straight into the live drop table and skill manager or send keys. Loot
 * and Numbers read back what the fight left in the world.
 */
#include "tests/support/FightRig.h"

#include "field/drops/MonsterDrop.h"
#include "field/monsters/Monster.h"
#include "field/skills/DamagePopup.h"
#include "field/skills/SkillManager.h"
#include "items/loot/Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Key.h"
#include "platform/ui/WorldText.h"

namespace testing_support {

FightRig::FightRig(int level) : FightRig(CharacterSpec{.level = level}) {}

FightRig::FightRig(const CharacterSpec& who) : FieldRig(FlatMap(), who) {
  // Starts 0.4 above the floor, at y 1.4, and steps until the character stands.
  PutAt(kHeroX, kGround + 0.4f);
  Settle();
}

field::Monster& FightRig::MonsterAt(const tables::MonsterTable& row, float x) {
  return *FixtureMonster(row, x, kGround + kMonsterAbove)->GetComponent<field::Monster>();
}

field::MonsterDrop& FightRig::drops() {
  return *field::MonsterDrop::Instance();
}

field::SkillManager& FightRig::skills() {
  return *field::SkillManager::Instance();
}

void FightRig::Drops(std::initializer_list<tables::DropTable> rows) {
  drops().dropDB = tables::RowList<tables::DropTable>(std::vector<tables::DropTable>(rows));
}

void FightRig::SkillValues(int index, int attackCount, int mobCount, float coolTime, int mp) {
  // The four lists run in parallel, so index must lie within each of them.
  field::SkillManager& s = skills();
  const auto i = static_cast<size_t>(index);
  s.attackCount[i] = attackCount;
  s.mobCount[i] = mobCount;
  s.coolTime[i] = coolTime;
  s.mp[i] = mp;
}

void FightRig::PressSlot(int slot) {
  // Slots count from zero here: 0 gives Num1 and 7 gives Num8, which relies on the number keys
  // being consecutive in the enum.
  const auto key = static_cast<input::Key>(static_cast<int>(input::Key::Num1) + slot);
  Key(key, true);
  Steps(1);
  Key(key, false);
}

std::vector<items::Item*> FightRig::Loot() {
  return world().FindObjectsOfType<items::Item>();
}

std::vector<std::string> FightRig::Numbers() {
  std::vector<std::string> texts;
  for (auto* popup : world().FindObjectsOfType<field::DamagePopup>())
    if (const ui::WorldText* text = popup->textMesh.Get()) texts.push_back(text->text);
  return texts;
}

}  // namespace testing_support
