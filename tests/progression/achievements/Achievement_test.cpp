/*
 * Tests achievements from counting to claiming, and the bonus that grows with the share of claimed
 * levels. Some tests put their own rows in the achievement table through TableRig; the others use
 * a plain ClaimRig on the shipped content. The saved rows are handed to the rig's constructor,
 * because the manager fits them to the table when it starts. Each test then calls AchievePlus or
 * AchieveReward and compares the database, the stored save, the messages and the red mark.
 */
#include "progression/achievements/Achievement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveCodec.h"
#include "progression/achievements/AchieveBonus.h"
#include "tables/Content.h"
#include "tests/progression/ClaimRig.h"
#include "tests/support/FixtureAsset.h"

namespace {

using tables::AchievementList;
using testing_support::ClaimRig;
namespace bonus = progression::AchieveBonus;

// A claim rig on a content asset whose achievement table holds these rows; the shipped
// content comes back afterwards.
struct OnTable : testing_support::OnTables {
  explicit OnTable(const std::string& achievementRows) : OnTables("achievement", achievementRows) {}
};

// The member order matters: the table is opened before the rig starts its managers on it, and the
// rig is destroyed before the shipped content returns.
struct TableRig {
  TableRig(const std::string& rows, std::vector<AchievementList> saved)
      : table(rows), rig(std::move(saved)) {}
  OnTable table;
  ClaimRig rig;
};

// Runs a frame first, so that the mark reflects the current counts; a call therefore also moves
// the world on.
bool RedShown(ClaimRig& rig) {
  rig.Step();
  return rig.achievement->red->activeSelf();
}

TEST(AchieveBonus, StepsAndRatesFollowTheSinglePrecisionThresholds) {
  using T = std::array<int, 10>;
  // The second threshold is one above a fifth of the rows for 100 and 50 (21 and 11) but exact for
  // 120 (24). The step can thus trail the rate: 20 of 100 is 20% and still step 1.
  EXPECT_EQ(bonus::Thresholds(100), (T{10, 21, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(bonus::Thresholds(50), (T{5, 11, 15, 20, 25, 30, 35, 40, 45, 50}));
  EXPECT_EQ(bonus::Thresholds(120), (T{12, 24, 36, 48, 60, 72, 84, 96, 108, 120}));
  struct Case {
    int claimed, rows, step, rate;
  };
  // With no rows, both results are 0 even when 5 levels are claimed, so an empty table must not
  // lead to a division by zero.
  for (const Case& c :
       {Case{0, 100, 0, 0}, Case{9, 100, 0, 9}, Case{20, 100, 1, 20}, Case{21, 100, 2, 21},
        Case{100, 100, 10, 100}, Case{11, 50, 2, 22}, Case{0, 0, 0, 0}, Case{5, 0, 0, 0}}) {
    EXPECT_EQ(bonus::Step(c.claimed, c.rows), c.step) << c.claimed << " of " << c.rows;
    EXPECT_EQ(bonus::Rate(c.claimed, c.rows), c.rate) << c.claimed << " of " << c.rows;
  }
}

// Twenty ids of five levels each: 100 rows.
std::string HundredRows() {
  std::string rows;
  for (int id = 101; id <= 120; ++id)
    for (int level = 1; level <= 5; ++level)
      rows += std::to_string(id) + "," + std::to_string(level) + "," + std::to_string(10 * level) +
              ",3000000,100\n";
  return rows;
}

TEST(Achievements, TheTwentyFirstClaimedLevelOfAHundredReachesTheSecondStep) {
  // Four ids at level 5 make 20 claimed levels. The row of 105 has counted 10, just what its level
  // 1 requires, so a single claim brings the total to 21.
  TableRig t(HundredRows(), {{101, 5, 50}, {102, 5, 50}, {103, 5, 50}, {104, 5, 50}, {105, 0, 10}});
  ClaimRig& rig = t.rig;
  EXPECT_EQ(rig.achievement->achieve_Effect, 1);
  EXPECT_EQ(rig.achievement->rateText->text, "Progress <Color=Yellow>20%</color>");
  EXPECT_EQ(rig.achievement->effectText->text, "Bonus <Color=Yellow>+1%</color>");

  rig.achievement->AchieveReward(105);
  EXPECT_EQ(rig.achievement->achieve_Effect, 2);
  EXPECT_EQ(rig.achievement->Effect(), 2) << "the effect read from the save agrees";
  EXPECT_EQ(rig.achievement->rateText->text, "Progress <Color=Yellow>21%</color>");
  EXPECT_EQ(rig.achievement->effectText->text, "Bonus <Color=Yellow>+2%</color>");
}

TEST(Achievements, AnEmptyTableKeepsTheSavedProgressAndGivesNoBonus) {
  const std::vector<AchievementList> saved{{101, 3, 40}, {107, 1, 200}};
  TableRig t("", saved);
  ClaimRig& rig = t.rig;
  EXPECT_EQ(rig.db->achieve, saved) << "nothing pruned or capped";
  EXPECT_EQ(rig.achievement->achieve_Effect, 0);
  EXPECT_EQ(rig.achievement->rate, 0);
  EXPECT_EQ(rig.achievement->Effect(), 0);
  // Counting a saved id, counting an id without a row and claiming must each leave the save as it
  // was when the table has no rows.
  rig.achievement->AchievePlus(101);
  rig.achievement->AchievePlus(150);
  rig.achievement->AchieveReward(101);
  EXPECT_EQ(rig.db->achieve, saved);
  EXPECT_FALSE(RedShown(rig));
}

TEST(Achievements, AtStartRowsTheTableLacksGoAndCountsComeDownToTheHighestLevel) {
  // 102's levels skip 3 and 4: its top is level 5, though it has three rows.
  const std::string rows =
      "101,1,10,3000000,1\n101,2,20,3000000,1\n101,3,30,3000000,1\n"
      "102,1,1,3000000,1\n102,2,10,3000000,1\n102,5,50,3000000,1\n"
      "104,1,0,3000000,1\n";
  // Count 45 of 101 comes down to 30 and 70 of 102 to 50, 999 is dropped, and 104 keeps its 0;
  // claimed levels and the order of the rows stay.
  TableRig t(rows, {{101, 1, 45}, {999, 2, 5}, {102, 0, 70}, {104, 0, 0}});
  ClaimRig& rig = t.rig;
  const std::vector<AchievementList> fitted{{101, 1, 30}, {102, 0, 50}, {104, 0, 0}};
  EXPECT_EQ(rig.db->achieve, fitted);
  EXPECT_EQ(core::DecodeSave(rig.Stored(), *rig.db->storage.cipher).achieve, fitted)
      << "the lowered counts are saved";

  rig.achievement->AchievePlus(102);
  rig.achievement->AchievePlus(101);
  EXPECT_EQ(rig.db->achieve[0].count, 30);
  EXPECT_EQ(rig.db->achieve[1].count, 50) << "counting stops at the top level's require";
  rig.achievement->AchievePlus(104);
  EXPECT_EQ(rig.db->achieve[2].count, 0) << "a first level that needs nothing counts nothing";
}

TEST(Achievements, CountingRunsToTheTopRequireAndTellsAtTheFirstLevelOnly) {
  ClaimRig rig;
  // The save starts without rows, so the first call also creates the one for 102. Twelve counts
  // pass the requires 1 and 10, but only the first is announced.
  for (int i = 0; i < 12; ++i) rig.achievement->AchievePlus(102);  // levels at 1, 10, 30, 100
  EXPECT_EQ(rig.achievement->Saved(*rig.db, 102)->count, 12);
  EXPECT_EQ(rig.Shown(rig.ingame), std::vector<std::string>{ClaimRig::Message("success_Achieve")});
  // Written straight into the saved row to get next to the top: the first of the three calls
  // reaches 100 and the other two add nothing.
  rig.achievement->Saved(*rig.db, 102)->count = 99;
  for (int i = 0; i < 3; ++i) rig.achievement->AchievePlus(102);
  EXPECT_EQ(rig.achievement->Saved(*rig.db, 102)->count, 100);
  rig.achievement->AchievePlus(150);
  EXPECT_EQ(rig.achievement->Saved(*rig.db, 150), nullptr) << "no row for an unknown id";
}

TEST(Achievements, AClaimTakesTheNextLevelOfTheSavedRowOrRefusesWithNothingChanged) {
  struct Case {
    const char* what;
    AchievementList saved;
    int id;
    // Balances held before the claim; the gains below are measured against them.
    int64_t cash, coin;
    // Cells left free before the claim; -1 leaves the inventory as the rig made it.
    int freeCells;
    // Key of the expected message; an empty one means that the claim is refused silently.
    const char* message;
    int levelAfter;
    int64_t cashGained, coinGained;
  };
  // Achievement 102 requires 1, 10, 30 and 100. A claim near a cap is refused whole, not cut down
  // to fit: 999995000 coins plus 10000, or 99900 cash plus 150, leave balance and level alone.
  const Case cases[] = {
      {"level 1 of a count past two levels",
       {102, 0, 60},
       102,
       0,
       0,
       -1,
       "success_Reward",
       1,
       0,
       10000},
      {"the last level", {102, 3, 100}, 102, 0, 0, -1, "success_Reward", 4, 150, 0},
      {"every level claimed", {102, 4, 100}, 102, 0, 0, -1, "", 4, 0, 0},
      {"below the next require", {107, 0, 99}, 107, 0, 0, -1, "", 0, 0, 0},
      {"another id without a saved row", {102, 0, 60}, 113, 0, 0, -1, "", 0, 0, 0},
      {"coin near its cap", {102, 0, 1}, 102, 0, 999995000, -1, "max_Coin", 0, 0, 0},
      {"cash near its cap", {102, 3, 100}, 102, 99900, 0, -1, "max_Cash", 3, 0, 0},
      {"a full inventory", {102, 1, 10}, 102, 0, 0, 0, "max_Inventory", 1, 0, 0},
  };
  for (const Case& c : cases) {
    ClaimRig rig({c.saved});
    rig.db->cash = c.cash;
    rig.db->coin = c.coin;
    if (c.freeCells >= 0) rig.LeaveFreeCells(c.freeCells);
    // Taken after the balances and the inventory are set up, so that a difference later can only
    // come from the claim.
    const std::string saved = rig.Stored();

    rig.achievement->AchieveReward(c.id);

    const bool paid = std::string(c.message) == "success_Reward";
    const auto* row = rig.achievement->Saved(*rig.db, c.saved.id);
    // When another id is claimed, the saved row must keep its level.
    EXPECT_EQ(row->level, c.id == c.saved.id ? c.levelAfter : c.saved.level) << c.what;
    EXPECT_EQ(row->count, c.saved.count) << c.what << ": a claim never lowers the count";
    EXPECT_EQ(rig.db->cash - c.cash, c.cashGained) << c.what;
    EXPECT_EQ(rig.db->coin - c.coin, c.coinGained) << c.what;
    EXPECT_EQ(rig.Stored() != saved, paid) << c.what << ": saved exactly when paid";
    // Stops the test on a wrong count, since the next check reads the first event.
    ASSERT_EQ(rig.Earnings().size(), paid ? 1u : 0u) << c.what;
    if (paid) {
      EXPECT_EQ(rig.Earnings()[0].parameters.back(), (services::EventParameter{"where", "achieve"}))
          << c.what;
    }
    std::vector<std::string> expected;
    if (*c.message) expected.push_back(ClaimRig::Message(c.message));
    // Comes last because Shown runs three seconds of frames; the checks above see the state right
    // after the claim.
    EXPECT_EQ(rig.Shown(rig.message), expected) << c.what;
  }
}

// No frame runs between the claims, so the second must see the level the first has just raised:
// count 5 covers require 1 but not 10, and 10000 coins are paid once.
TEST(Achievements, TwoClaimsInOneFrameTakeOnlyTheLevelsTheCountReaches) {
  ClaimRig rig({{102, 0, 5}});  // level 1 needs 1, level 2 needs 10
  rig.achievement->AchieveReward(102);
  rig.achievement->AchieveReward(102);
  EXPECT_EQ(rig.achievement->Saved(*rig.db, 102)->level, 1);
  EXPECT_EQ(rig.db->coin, 10000);
  EXPECT_FALSE(RedShown(rig)) << "level 2 is not reached";
  rig.achievement->Saved(*rig.db, 102)->count = 10;
  EXPECT_TRUE(RedShown(rig));
}

}  // namespace
