/*
 * Checks the daily calendar by claiming through the window and then reading the save, the wallet,
 * the analytics events and the messages. Two values in the save carry the state: dailyReward
 * counts the days claimed, and dailyRewardCheck is 1 once today's claim is made. A claim moves
 * both, and the day's reset clears the check and sends a finished count of 28 back to 0. Refused
 * claims are compared against the whole stored save, so that a stray write shows up as well.
 */
#include "progression/rewards/Daily.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progression/RewardRig.h"

namespace {

using testing_support::ClaimRig;
using testing_support::OnTables;
using testing_support::RewardRig;

// Runs a frame first so that the window can follow the save. It is true only when both the dot and
// the button show, so a false result may mean that just one is gone.
bool Offered(RewardRig& rig) {
  rig.Step();
  return rig.daily->rewardRed->activeSelf() && rig.daily->rewardButton->activeSelf();
}

TEST(Daily, TheTwentyEighthClaimEndsTheRoundUntilTheResetStartsItAgain) {
  RewardRig rig;
  // Twenty-seven days are claimed, so the next claim is day 28, the last.
  rig.db->dailyReward = 27;
  const int64_t cash = rig.db->cash;
  EXPECT_TRUE(Offered(rig));

  rig.daily->Reward();  // day 28: 200 cash
  EXPECT_EQ(rig.db->cash, cash + 200);
  EXPECT_EQ(rig.db->dailyReward, 28);
  EXPECT_EQ(rig.db->dailyRewardCheck, 1);
  EXPECT_FALSE(Offered(rig)) << "claimed today: the button and the dot go";
  const auto earnings = rig.Earnings();
  ASSERT_EQ(earnings.size(), 1u);
  EXPECT_EQ(earnings[0].parameters.back(), (services::EventParameter{"where", "daily"}))
      << "the gain goes to analytics with the calendar's source";

  rig.NextDay();
  EXPECT_EQ(rig.db->dailyReward, 0) << "after day 28 the calendar starts again";
  EXPECT_EQ(rig.db->dailyRewardCheck, 0);
  EXPECT_TRUE(Offered(rig));

  // The check is set by hand as if day 27 had been claimed today.
  rig.db->dailyReward = 27;
  rig.db->dailyRewardCheck = 1;
  rig.NextDay();
  EXPECT_EQ(rig.db->dailyReward, 27) << "a reset before day 28 keeps the count";
  EXPECT_EQ(rig.db->dailyRewardCheck, 0);
}

TEST(Daily, OneClaimADayHowEverOftenItIsPressedEachCountedOnceAsAnAchievement) {
  RewardRig rig;
  const int achieved = rig.AchieveCount(progression::Daily::kClaimEvent);
  const int64_t coin = rig.db->coin;
  rig.daily->Reward();
  rig.daily->Reward();  // the same frame
  EXPECT_EQ(rig.db->coin, coin + 20000) << "day 1 pays once";
  EXPECT_EQ(rig.db->dailyReward, 1);
  EXPECT_EQ(rig.AchieveCount(progression::Daily::kClaimEvent), achieved + 1);
  // The stored save is kept here to show that a late press writes nothing.
  const std::string saved = rig.Stored();
  rig.Seconds(1);
  rig.daily->Reward();  // later that day
  EXPECT_EQ(rig.db->dailyReward, 1);
  EXPECT_EQ(rig.Stored(), saved);

  rig.NextDay();
  // Counted before the claim, so stones the character already has do not matter.
  const int64_t stones = rig.Count(3010000);
  rig.daily->Reward();  // day 2: ten stones
  EXPECT_EQ(rig.Count(3010000), stones + 10);
  EXPECT_EQ(rig.db->dailyReward, 2);
  EXPECT_EQ(rig.AchieveCount(progression::Daily::kClaimEvent), achieved + 2);
}

TEST(Daily, ACashRewardWithoutRoomIsRefusedWithNothingChanged) {
  OnTables table("daily", "1,3000001,10\n2,3000001,9\n");
  RewardRig rig;
  // The cap is 99999: day 1 would reach 100000 and is refused, while day 2's 9 lands exactly on
  // it.
  rig.db->cash = 99990;
  const std::string saved = rig.Stored();
  rig.daily->Reward();  // 10 more would pass the cap
  EXPECT_EQ(rig.db->cash, 99990);
  EXPECT_EQ(rig.db->dailyReward, 0);
  EXPECT_EQ(rig.db->dailyRewardCheck, 0);
  EXPECT_EQ(rig.Stored(), saved);
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("max_Cash")});

  rig.db->dailyReward = 1;  // day 2 pays 9
  rig.daily->Reward();
  EXPECT_EQ(rig.db->cash, 99999);
  EXPECT_EQ(rig.db->dailyReward, 2);
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("success_Reward")});
}

TEST(Daily, ACountWithoutANextDayPaysNothingAndOffersNothing) {
  // 28 is a finished round still waiting for its reset; 40 and -1 lie outside the calendar
  // altogether.
  for (int count : {28, 40, -1}) {
    RewardRig rig;
    rig.db->dailyReward = count;  // as a damaged save may hold it
    const int64_t cash = rig.db->cash, coin = rig.db->coin;
    const std::string saved = rig.Stored();
    EXPECT_FALSE(Offered(rig)) << count;
    rig.daily->Reward();
    EXPECT_EQ(rig.db->dailyReward, count);
    EXPECT_EQ(rig.db->dailyRewardCheck, 0) << count;
    EXPECT_EQ(rig.db->cash, cash);
    EXPECT_EQ(rig.db->coin, coin);
    EXPECT_EQ(rig.Stored(), saved) << count;
  }
}

}  // namespace
