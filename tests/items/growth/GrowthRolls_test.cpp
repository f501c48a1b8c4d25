// The growth roll and the draws behind it: the bounds of a roll against its chance,
// the enchant outcome by row and toggle, the option draws with the ids a group
// excludes, the values by grade, an edited save's short option list, the costs of
// transcendence by tier and the skill books by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/growth/Enchant.h"
#include "items/growth/GrowthRules.h"
#include "items/growth/SkillEnchant.h"
#include "items/growth/Transcendence.h"
#include "items/growth/Upgrade.h"
#include "platform/engine/Random.h"

namespace {

using items::Enchant;
using Outcome = items::Enchant::Outcome;

// The bound is the percentage times 10000 and belongs to the winning side: 37 gives 370000, which
// wins, and half a point more loses. The smallest roll is 1, so a chance of 0 never wins, while
// 100 reaches the largest roll of 1000000.
TEST(GrowthRoll, SucceedsUpToThePercentageTimesTenThousand) {
  struct Case {
    float roll;
    int percent;
    bool wins;
  } cases[] = {
      {370000.0f, 37, true},  {370000.5f, 37, false},  {1.0f, 0, false},
      {1.0f, 1, true},        {1000000.0f, 100, true}, {600000.0f, 60, true},
      {600000.5f, 60, false}, {999999.0f, 99, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(items::growth::Within(c.roll, c.percent), c.wins) << c.roll << " at " << c.percent;
  engine::ScriptedRandom script;
  script.PushFloat(123.5f);
  EXPECT_EQ(items::growth::Roll(script), 123.5f) << "one float draw from 1 to 1000000";
}

// With 60 and 30 the bounds are 600000 and 900000, both inclusive. The toggle plays no part up to
// 900000. Above it, protection is looked at before the level, so level 0 gives Protect with the
// toggle and Maintain without it.
TEST(GrowthRoll, AnEnchantRollSucceedsKeepsProtectsOrDrops) {
  struct Case {
    float roll;
    bool toggle;
    int level;
    Outcome outcome;
  } cases[] = {
      {600000, false, 3, Outcome::Success},
      {600000, true, 3, Outcome::Success},
      {600001, false, 3, Outcome::Maintain},
      {900000, false, 3, Outcome::Maintain},
      {900000, true, 3, Outcome::Maintain},
      {900001, false, 3, Outcome::Degrade},
      {900001, true, 3, Outcome::Protect},
      {1000000, false, 1, Outcome::Degrade},
      // No level below 0: a drop there keeps level 0, as a kept level.
      {900001, false, 0, Outcome::Maintain},
      {900001, true, 0, Outcome::Protect},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Enchant::Decide(c.roll, 60, 30, c.toggle, c.level), c.outcome)
        << c.roll << (c.toggle ? " protected" : "") << " at level " << c.level;
}

TEST(UpgradeOptions, EachGroupDrawsAgainWhileItsExcludedIdsComeUp) {
  struct Case {
    const char* group;
    int itemId;
    // Those before the last must be refused: 2 and 3 for a weapon, 1, 3 and 11 for armour, 1, 2
    // and 11 for an accessory. The artifact row shows that an id of 1 is taken there at once.
    std::vector<int> draws;  // the last one is kept
  } cases[] = {
      {"weapon", 1011001, {2, 3, 2, 7}},
      {"armour", 1021001, {1, 3, 11, 4}},
      {"accessory", 1071001, {1, 2, 11, 2, 9}},
      {"artifact", 1121000, {1}},
  };
  for (const auto& c : cases) {
    engine::ScriptedRandom script;
    for (int d : c.draws) script.PushInt(d);
    EXPECT_EQ(items::Upgrade::DrawOptionId(script, c.itemId), c.draws.back()) << c.group;
    // Together with the id above, this shows that the drawing stopped exactly at the last scripted
    // number.
    EXPECT_EQ(script.unscriptedDraws(), 0) << c.group << ": one draw per rejected id, no more";
  }
}

TEST(UpgradeOptions, TheIdsComeFirstThenTheValuesFromOneToGradePlusOne) {
  // The grade is the 2 in the fifth place, so values should be drawn from 1 to 3.
  tables::EquipmentInfo item(1011001, "u", 0, 0, 2, 0, 0, {});
  engine::ScriptedRandom script;
  for (int v : {4, 2, 11, 1, 3, 2}) script.PushInt(v);  // ids 4, (2 again:) 11, 1; values
  // A scripted draw hands back its number whatever range was asked for, so 9 marks the last value
  // here; the range itself is checked by the seeded rolls below.
  script.PushInt(9);
  items::Upgrade::RollOptions(item, script);
  ASSERT_EQ(item.option.size(), 3u);
  // Drawn: 4, 2 (refused), 11, 1 as ids, then 3, 2, 9 as values.
  EXPECT_EQ(item.option[0], tables::EquipmentOption(4, 3));
  EXPECT_EQ(item.option[1], tables::EquipmentOption(11, 2));
  EXPECT_EQ(item.option[2], tables::EquipmentOption(1, 9));

  // Seeded draws at grade 2 stay in 1 to 3, over many rolls.
  engine::SeededRandom seeded(7);
  // The same item is rolled again and again, which would show a list that grows. The fixed seed
  // makes a failure repeat.
  for (int n = 0; n < 200; ++n) {
    items::Upgrade::RollOptions(item, seeded);
    ASSERT_EQ(item.option.size(), 3u) << "replaced, never appended to";
    for (const auto& o : item.option) {
      EXPECT_GE(o.optionValue, 1);
      EXPECT_LE(o.optionValue, 3);
      // Ids 2 and 3 are the ones a weapon excludes.
      EXPECT_NE(o.optionId, 2);
      EXPECT_NE(o.optionId, 3);
    }
  }
}

TEST(UpgradeOptions, AnEditedSaveWithOneOrTwoOptionsIsFilledUpToThree) {
  // Starts with one or two copies of the option with id 6 and value 1, so a roll that wrote
  // straight to three places would run past the end of the list.
  for (size_t held : {1u, 2u}) {
    tables::EquipmentInfo item(1011001, "u", 0, 0, 1, 0, 0,
                               std::vector<tables::EquipmentOption>(held, {6, 1}));
    engine::SeededRandom seeded(3);
    items::Upgrade::RollOptions(item, seeded);
    EXPECT_EQ(item.option.size(), 3u) << held << " held";
  }
}

TEST(TranscendenceCost, EachTierReadsItsOwnColumnsAndTiersPastFiveHaveNone) {
  // After the leading 2 come six material counts and then six coin costs, for tiers 0 to 5. Tier 1
  // reads the second of each, 25 and 40000, and tier 5 the last, 45 and 120000.
  const tables::TranscendenceTable row(2, 0, 25, 30, 35, 40, 45, 0, 40000, 60000, 80000, 100000,
                                       120000);
  struct Case {
    int tier, material, count;
    int64_t coins;
  } cases[] = {{1, 3070100, 25, 40000}, {2, 3070200, 30, 60000}, {5, 3070500, 45, 120000}};
  for (const auto& c : cases) {
    const auto need = items::Transcendence::NeedOf(row, c.tier);
    // Must stop the test when empty, because need is dereferenced next.
    ASSERT_TRUE(need) << c.tier;
    EXPECT_EQ(need->materialId, c.material);
    EXPECT_EQ(need->materials, c.count);
    EXPECT_EQ(need->coins, c.coins);
  }
  // A tier below 0 has no column either and gives an empty result, just as those past 5 do.
  for (int tier : {6, 7, 9, -1}) EXPECT_FALSE(items::Transcendence::NeedOf(row, tier)) << tier;
}

// The level meant is the one being reached, and a band is ten levels wide: going to 10 still takes
// the first book, 3040000, and going to 11 takes 3040100. The checks end at 24, the last row of
// the growth tests' skill table.
TEST(SkillBooks, EachBandOfNewLevelsTakesItsBook) {
  struct Case {
    int newLevel, book;
  } cases[] = {{1, 3040000},  {10, 3040000}, {11, 3040100},
               {20, 3040100}, {21, 3040200}, {24, 3040200}};
  for (const auto& c : cases) EXPECT_EQ(items::SkillEnchant::BookOf(c.newLevel), c.book);
}

}  // namespace
