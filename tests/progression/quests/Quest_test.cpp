/*
 * Counts, claims and resets quests in a rig and checks the save, the payments, the messages and
 * the red dot. QuestPlus raises a quest's saved row up to its require, and QuestReward pays a
 * complete row and marks it claimed. A paid claim also counts once toward the round it belongs to,
 * quest 100 for daily and quest 200 for weekly ones. Counting changes the rows in memory only,
 * whereas a paid claim saves. The resets then drop a round's rows, so that counting begins anew.
 */
#include "progression/quests/Quest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeCheck.h"
#include "platform/engine/Format.h"
#include "tests/progression/ClaimRig.h"

namespace {

using tables::QuestList;
using testing_support::ClaimRig;

// The material that weekly quest 202 pays, five at a time.
constexpr int kStone = 3020000;

// A quest gets its row with its first event, so -1 for no row has to stay apart from a count of 0.
int Count(const core::Database& db, int id) {
  for (const auto& q : db.quest)
    if (q.id == id) return q.count;
  return -1;  // no saved row
}

int Clear(const core::Database& db, int id) {
  for (const auto& q : db.quest)
    if (q.id == id) return q.clear;
  return -1;
}

// Adds up all stacks, so the result does not depend on how a reward was split over cells.
int Stones(const items::ItemDatabase& store) {
  int n = 0;
  for (const auto& s : store.etcInfo)
    if (s->id == kStone) n += s->quantity;
  return n;
}

// The dot follows the rows as frames pass, so a frame is run before it is read. Calling this
// therefore moves the rig on.
bool RedShown(ClaimRig& rig) {
  rig.Step();
  return rig.quest->red->activeSelf();
}

TEST(Quests, CountingStopsAtTheRequireAndTellsOnceAsItCompletes) {
  ClaimRig rig;
  const std::string saved = rig.Stored();
  // The seventh event completes the quest; the eighth and ninth must neither count nor show the
  // message again.
  for (int i = 0; i < 9; ++i) rig.quest->QuestPlus(202);  // require 7
  EXPECT_EQ(Count(*rig.db, 202), 7);
  EXPECT_EQ(rig.Shown(rig.ingame), std::vector<std::string>{ClaimRig::Message("success_Quest")})
      << "once, at the occurrence that completes it";
  // The fields are id, clear, count: this row is claimed with a count of 4.
  rig.db->quest.emplace_back(203, 1, 4);
  rig.quest->QuestPlus(203);
  EXPECT_EQ(Count(*rig.db, 203), 4) << "a claimed quest counts nothing more";
  EXPECT_EQ(rig.Stored(), saved) << "counting never saves; the caller does";
}

TEST(Quests, AnIdWithoutATableRowChangesNothingAndTheRedDotSkipsItsSavedRow) {
  ClaimRig rig;
  rig.quest->QuestPlus(150);
  rig.quest->QuestPlus(0);
  EXPECT_TRUE(rig.db->quest.empty()) << "no saved row for an id the table lacks";

  // A count of 99 would look complete, but without a table row there is no require to hold it
  // against.
  rig.db->quest = {{150, 0, 99}};  // from an older table
  EXPECT_FALSE(RedShown(rig));
  rig.db->quest.emplace_back(102, 0, 1);
  EXPECT_TRUE(RedShown(rig)) << "quest 102 is claimable";
  // back() is quest 102, the row added last.
  rig.db->quest.back().clear = 1;
  EXPECT_FALSE(RedShown(rig));
  rig.db->quest.clear();
  EXPECT_FALSE(RedShown(rig)) << "no saved rows at all";
}

TEST(Quests, AClaimPaysMarksItCountsItsRoundAndSavesOrRefusesWithNothingChanged) {
  struct Case {
    const char* what;
    std::vector<QuestList> saved;
    int id;
    int64_t cash, coin;
    int freeCells;  // -1: the inventory of a new character
    const char* message;
    int64_t cashGained, coinGained;
    int stonesGained;
    int dailyRound, weeklyRound;  // counts of quests 100 and 200 after; -1 no row
  };
  // The first case claims 104 for 30000 coin, and quest 100 goes from no row to a count of 1. In
  // the coin cap case the same reward on top of 999990000 would pass the cap, so nothing is paid,
  // marked or counted.
  const Case cases[] = {
      {"a daily coin quest counts the daily round",
       {{104, 0, 1}},
       104,
       0,
       0,
       -1,
       "success_Reward",
       0,
       30000,
       0,
       1,
       -1},
      {"a weekly material quest counts the weekly round",
       {{202, 0, 7}},
       202,
       0,
       0,
       -1,
       "success_Reward",
       0,
       0,
       5,
       -1,
       1},
      {"the daily round itself, claimed, counts nothing",
       {{100, 0, 5}},
       100,
       0,
       0,
       -1,
       "success_Reward",
       30,
       0,
       0,
       5,
       -1},
      {"the weekly round itself", {{200, 0, 5}}, 200, 0, 0, -1, "success_Reward", 150, 0, 0, -1, 5},
      {"below its require", {{101, 0, 299}}, 101, 0, 0, -1, "", 0, 0, 0, -1, -1},
      {"claimed already", {{102, 1, 1}}, 102, 0, 0, -1, "", 0, 0, 0, -1, -1},
      {"without a saved row", {}, 103, 0, 0, -1, "", 0, 0, 0, -1, -1},
      {"coin near its cap", {{104, 0, 1}}, 104, 0, 999990000, -1, "max_Coin", 0, 0, 0, -1, -1},
      {"cash near its cap", {{206, 0, 10}}, 206, 99960, 0, -1, "max_Cash", 0, 0, 0, -1, -1},
      {"a full inventory", {{102, 0, 1}}, 102, 0, 0, 0, "max_Inventory", 0, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    ClaimRig rig;
    rig.db->quest = c.saved;
    rig.db->cash = c.cash;
    rig.db->coin = c.coin;
    if (c.freeCells >= 0) rig.LeaveFreeCells(c.freeCells);
    // Taken after the set-up, so a difference later can come only from the claim.
    const std::string saved = rig.Stored();
    const int clearBefore = Clear(*rig.db, c.id);

    rig.quest->QuestReward(c.id);

    const bool paid = std::string(c.message) == "success_Reward";
    EXPECT_EQ(rig.db->cash - c.cash, c.cashGained) << c.what;
    EXPECT_EQ(rig.db->coin - c.coin, c.coinGained) << c.what;
    EXPECT_EQ(Stones(*rig.items), c.stonesGained) << c.what;
    // A refused claim keeps what was there: 0 or 1 in a saved row, -1 where none exists.
    EXPECT_EQ(Clear(*rig.db, c.id), paid ? 1 : clearBefore) << c.what;
    if (c.id != 100) {
      EXPECT_EQ(Count(*rig.db, 100), c.dailyRound) << c.what;
    }
    if (c.id != 200) {
      EXPECT_EQ(Count(*rig.db, 200), c.weeklyRound) << c.what;
    }
    EXPECT_EQ(rig.Stored() != saved, paid) << c.what << ": saved exactly when paid";
    // Earnings record cash and coin. A claim paid in material leaves no entry although it
    // succeeds.
    EXPECT_EQ(rig.Earnings().size(), paid && (c.cashGained || c.coinGained) ? 1u : 0u) << c.what;
    std::vector<std::string> expected;
    // An empty message means a silent refusal: incomplete, claimed or missing quests show nothing,
    // while a cap or a full inventory is explained.
    if (*c.message) expected.push_back(ClaimRig::Message(c.message));
    EXPECT_EQ(rig.Shown(rig.message), expected) << c.what;
  }
}

TEST(Quests, TwoClaimsInOneFramePayOnce) {
  ClaimRig rig;
  rig.db->quest = {{104, 0, 1}};
  rig.quest->QuestReward(104);
  // The first claim has already set the clear flag, so this one ends without paying or counting
  // the round.
  rig.quest->QuestReward(104);
  EXPECT_EQ(rig.db->coin, 30000);
  EXPECT_EQ(Count(*rig.db, 100), 1) << "the daily round counts one claim";
  // Stops the test here if there is no entry, as the next line reads the first one.
  ASSERT_EQ(rig.Earnings().size(), 1u);
  EXPECT_EQ(rig.Earnings()[0].parameters.back(), (services::EventParameter{"where", "quest"}));
}

TEST(Quests, TheDailyAndWeeklyResetsStartTheirRoundsAgain) {
  ClaimRig rig;
  auto* check = rig.world().CreateObject("TimeCheck")->AddComponent<core::TimeCheck>();
  // Switched off so that its own checks against the clock stay out; the resets run just when
  // called, with the times given.
  check->SetEnabled(false);
  const engine::DateTime monday{2025, 3, 10, 9, 0, 0};
  // The new day counts, not 24 hours: from 23:00 to 9:30 is ten and a half hours, and the daily
  // reset still happens.
  rig.db->loginTime_Day = engine::FormatTime({2025, 3, 9, 23, 0, 0});
  rig.db->loginTime_Week = engine::FormatTime(monday);
  rig.db->quest = {{101, 1, 300}, {100, 0, 1}, {102, 0, 1}, {201, 0, 5}, {200, 1, 5}};

  check->DailyReset({2025, 3, 10, 9, 30, 0});
  // The daily reset removes claimed, complete and round rows of the daily quests alike and leaves
  // both weekly rows untouched.
  EXPECT_EQ(rig.db->quest, (std::vector<QuestList>{{201, 0, 5}, {200, 1, 5}}));
  EXPECT_FALSE(RedShown(rig)) << "the claimable daily quest went with its round";
  rig.quest->QuestPlus(101);
  EXPECT_EQ(Count(*rig.db, 101), 1) << "a claimed quest starts again from its first event";

  // One week after the saved Monday. Now the weekly rows go, and daily quest 101 keeps the count
  // it has just gained.
  check->WeeklyReset({2025, 3, 17, 9, 30, 0});
  EXPECT_EQ(rig.db->quest, (std::vector<QuestList>{{101, 0, 1}}));
  // Quest 200 was claimed at 5 before the reset; with its row gone it counts from 1 again.
  rig.quest->QuestPlus(200);
  EXPECT_EQ(Count(*rig.db, 200), 1);
}

}  // namespace
