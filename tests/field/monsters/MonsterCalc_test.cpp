// The kill's rewards by the level difference and the monster's id: the experience
// scale with its floor of 1 and none at the top level, and which counters it raises.
#include "field/monsters/MonsterCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/InfoText.h"
#include "field/monsters/Monster.h"
#include "field/stats/Stat.h"
#include "platform/engine/Object.h"
#include "tests/support/FightRig.h"
#include "tests/support/MonsterRow.h"

namespace {

using field::Monster;
using testing_support::FightRig;
using testing_support::MonsterRow;

// A kill of a monster made for the case, with the counters it raises written down.
struct Kill : FightRig {
  std::vector<std::string> counted;
  Monster* monster = nullptr;

  // The four counter callbacks are replaced before the first step, so each call ends up in
  // `counted` as a kind and an id. The tests compare the whole list, which makes the order of the
  // calls part of what is checked.
  Kill(int level, const tables::MonsterTable& row) : FightRig(level) {
    monster = &MonsterAt(row, 12);
    Drops({});
    auto* calc = monster->object().GetComponent<field::MonsterCalc>();
    calc->questPlus = [this](int id) { counted.push_back("quest " + std::to_string(id)); };
    calc->achievePlus = [this](int id) { counted.push_back("achievement " + std::to_string(id)); };
    calc->guidePlus = [this](int id) { counted.push_back("guide " + std::to_string(id)); };
    calc->storyMonster = [this](int id) { counted.push_back("story " + std::to_string(id)); };
    Steps(1);
  }
  // Experience is set to 0 first, so what the slot holds afterwards is the gain of this kill
  // alone. The damage equals the remaining hp, and the results are read after one more step.
  void Die() {
    slot().exp = 0;
    monster->DamageCalculation(monster->hp);
    Steps(1);
  }
};

// The difference is monster level minus character level. For 100 experience, 8 above gives 160,
// one below gives 100, 2 below drops to 40 and 5 below to 3. At 5 below a monster worth 10 would
// give 0.3, which the floor raises to 1; at 8 below the floor no longer applies and the gain is 0.
TEST(MonsterCalc, ExperienceScalesWithTheLevelDifference) {
  struct Case {
    const char* what;
    int level, monsterLevel, exp;
    bool pass;  // the experience pass: 200 %
    int gained;
  } cases[] = {
      {"8 levels above", 10, 18, 100, false, 160},  {"5 above", 10, 15, 100, false, 140},
      {"2 above", 10, 12, 100, false, 120},         {"one below", 10, 9, 100, false, 100},
      {"2 below", 10, 8, 100, false, 40},           {"5 below", 10, 5, 100, false, 3},
      {"5 below, at least 1", 10, 5, 10, false, 1}, {"8 below: nothing", 10, 2, 100, false, 0},
      {"the experience pass", 10, 10, 7, true, 14}, {"at the top level", 60, 60, 100, false, 0},
  };
  for (const auto& c : cases) {
    Kill f(c.level, MonsterRow({.lv = c.monsterLevel, .attack = 0, .exp = c.exp, .speed = 0}));
    // The pass is added after the rig has been built, so a further step runs before the kill. With
    // it, 7 experience becomes 14.
    if (c.pass) f.db().purchase.emplace_back(field::Stat::kExpPass);
    f.Steps(1);
    core::InfoText& log = *core::InfoText::Instance();
    // Counted before the kill, so a gain of 0 can be checked as no new line in the log, not as a
    // line saying +0.
    const size_t lines = log.lines().size();
    f.Die();
    EXPECT_EQ(f.slot().exp, c.gained) << c.what;
    if (c.gained > 0) {
      EXPECT_EQ(log.lines().back(), "\nExperience +" + std::to_string(c.gained)) << c.what;
    } else {
      EXPECT_EQ(log.lines().size(), lines) << c.what << ": no line";
    }
  }
}

// Up to 4 levels apart, either way, a kill raises both quests, achievement 107 and guide 0; at 5
// apart these fall away. The region's achievement ignores the level and is 199 + id / 100 in whole
// numbers: 605 gives 205, 11 gives 199 and 9999 gives 298. From 10000 on only the story is told.
TEST(MonsterCalc, AKillRaisesItsCountersByIdAndLevelDifference) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    int id, above;  // monster level minus the character's (level 20)
    V counted;
  } cases[] = {
      {"a field monster of the same level",
       201,
       0,
       {"quest 101", "quest 201", "achievement 107", "guide 0", "achievement 201", "story 201"}},
      {"4 levels above",
       105,
       4,
       {"quest 101", "quest 201", "achievement 107", "guide 0", "achievement 200", "story 105"}},
      {"4 below",
       605,
       -4,
       {"quest 101", "quest 201", "achievement 107", "guide 0", "achievement 205", "story 605"}},
      {"5 above: the region alone", 301, 5, {"achievement 202", "story 301"}},
      {"5 below", 301, -5, {"achievement 202", "story 301"}},
      {"ids below 100 count for 199",
       11,
       0,
       {"quest 101", "quest 201", "achievement 107", "guide 0", "achievement 199", "story 11"}},
      {"the last field id",
       9999,
       0,
       {"quest 101", "quest 201", "achievement 107", "guide 0", "achievement 298", "story 9999"}},
      {"a dungeon's monster: the story alone", 10000, 0, {"story 10000"}},
  };
  for (const auto& c : cases) {
    Kill f(20, MonsterRow({.id = c.id, .lv = 20 + c.above, .attack = 0, .speed = 0}));
    f.Die();
    EXPECT_EQ(f.counted, c.counted) << c.what;
  }
}

// Of 100 hp the first blow leaves 1, so nothing may be counted yet. The blow of 5 then overshoots
// by 4, and the count taken after that death must survive a third blow unchanged.
TEST(MonsterCalc, TheKillIsHandledOnceAndOnlyWhenTheHpHasRunOut) {
  Kill f(1, MonsterRow({.attack = 0, .hp = 100, .speed = 0}));
  f.monster->DamageCalculation(99);
  f.Steps(1);
  EXPECT_FALSE(f.monster->die);
  EXPECT_TRUE(f.counted.empty());
  f.monster->DamageCalculation(5);
  f.Steps(1);
  EXPECT_TRUE(f.monster->die);
  EXPECT_EQ(f.monster->hp, 0) << "an overkill leaves 0";
  const size_t once = f.counted.size();
  f.monster->DamageCalculation(50);
  f.Steps(2);
  EXPECT_EQ(f.counted.size(), once) << "a dead monster is not killed again";
}

}  // namespace
