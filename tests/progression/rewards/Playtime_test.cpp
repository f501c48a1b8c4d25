#include "progression/rewards/Playtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/progression/RewardRig.h"

namespace {

using testing_support::ClaimRig;
using testing_support::RewardRig;

// The play-time counters on a clock of quarter-second frames from the start, so that
// every second of game time ends on a frame: the save, the item store and the window's
// timer. The first frame has run, and with it the routines' first steps.
struct ClockRig : testing_support::GameWorld {
  static constexpr double kFrame = 0.25;
  core::Database* db = nullptr;
  progression::Playtime* playtime = nullptr;

  ClockRig() {
    engine::Object* kept = world().CreateObject("Database");
    db = kept->AddComponent<core::Database>();
    kept->AddComponent<items::ItemDatabase>();
    db->WireItemStore();
    db->storage = {prefs, {}, testing_support::TestSaveCipher()};
    db->Load_Slot();
    engine::Object* window = world().CreateObject("Playtime");
    window->AddComponent<ui::Canvas>()->SetEnabled(false);
    playtime = window->AddComponent<progression::Playtime>();
    playtime->timer =
        world().CreateObject("Timer", window)->AddComponent<ui::Text>()->ref<ui::Text>();
    runner.Step(1, kFrame);
  }
  void GameSeconds(double s) { runner.Step(static_cast<int>(s / kFrame + 0.5), kFrame); }
  std::string Stored() { return prefs->GetString("data"); }
};

TEST(Playtime, AMinuteComesOnEverySixtyFirstStepOfGameTime) {
  ClockRig rig;
  rig.GameSeconds(59);  // steps 2 to 60
  EXPECT_EQ(rig.db->playtime, 0) << "no minute in the first 60 steps";
  EXPECT_EQ(rig.db->userPlaytime, 0);
  const std::string before = rig.Stored();
  rig.GameSeconds(1);  // step 61
  EXPECT_EQ(rig.db->playtime, 1);
  EXPECT_EQ(rig.db->userPlaytime, 1);
  EXPECT_NE(rig.Stored(), before) << "each minute is saved";
  rig.GameSeconds(60);
  EXPECT_EQ(rig.db->playtime, 1);
  rig.GameSeconds(1);
  EXPECT_EQ(rig.db->playtime, 2) << "then one every 61 s";
  EXPECT_EQ(rig.db->userPlaytime, 2);
  EXPECT_EQ(rig.playtime->timer->text, "Playtime/playtime_Time 00:02");

  rig.world().time().timeScale = 0;  // paused
  rig.GameSeconds(300);
  EXPECT_EQ(rig.db->playtime, 2) << "game time stands still";
  EXPECT_EQ(rig.db->userPlaytime, 2);
}

TEST(Playtime, TodayStopsAtTwentyFourHoursWhileTheTotalGrows) {
  ClockRig rig;
  rig.db->playtime = 1439;
  rig.db->userPlaytime = 5000;
  rig.GameSeconds(60);
  EXPECT_EQ(rig.db->playtime, 1440);
  EXPECT_EQ(rig.playtime->timer->text, "Playtime/playtime_Time 24:00");
  rig.GameSeconds(61 * 3);
  EXPECT_EQ(rig.db->playtime, 1440);
  EXPECT_EQ(rig.playtime->timer->text, "Playtime/playtime_Time 24:00");
  EXPECT_EQ(rig.db->userPlaytime, 5004);
  EXPECT_EQ(progression::Playtime::TimerText(65), "Playtime/playtime_Time 01:05");
}

TEST(Playtime, ATierPaysOnceADayFromItsMinutesAndAgainAfterTheReset) {
  RewardRig rig;
  const int64_t cash = rig.db->cash;
  rig.db->playtime = 59;  // tier 3 needs 60 minutes and pays 20 cash
  rig.playtime->Reward(*rig.TierButton(3));
  EXPECT_EQ(rig.db->cash, cash) << "below its minutes";
  rig.db->playtimeClear = {1, 1, 1, 0, 0, 0};
  rig.Step();
  EXPECT_FALSE(rig.playtime->red->activeSelf());
  rig.db->playtime = 60;
  rig.Step();
  EXPECT_TRUE(rig.playtime->red->activeSelf()) << "tier 3 is reached";

  rig.playtime->Reward(*rig.TierButton(3));
  rig.playtime->Reward(*rig.TierButton(3));  // the same frame
  EXPECT_EQ(rig.db->cash, cash + 20);
  EXPECT_EQ(rig.db->playtimeClear[3], 1);
  ASSERT_EQ(rig.Earnings().size(), 1u);
  EXPECT_EQ(rig.Earnings()[0].parameters.back(), (services::EventParameter{"where", "playtime"}));
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("success_Reward")});
  EXPECT_FALSE(rig.playtime->red->activeSelf());
  rig.playtime->Reward(*rig.TierButton(3));  // later that day
  EXPECT_EQ(rig.db->cash, cash + 20);

  rig.NextDay();
  EXPECT_EQ(rig.db->playtime, 0);
  EXPECT_EQ(rig.db->playtimeClear[3], 0);
  rig.playtime->Reward(*rig.TierButton(3));
  EXPECT_EQ(rig.db->cash, cash + 20) << "today's minutes start again from 0";
  rig.db->playtime = 60;
  rig.playtime->Reward(*rig.TierButton(3));
  EXPECT_EQ(rig.db->cash, cash + 40);
}

// The tier is read from the row's name; the claim pays the table's row as it stands.
TEST(Playtime, ARowNameWithoutATierOfTheTableClaimsNothing) {
  RewardRig rig;
  rig.db->playtime = 1440;
  const std::string saved = rig.Stored();
  const int64_t cash = rig.db->cash, coin = rig.db->coin;
  engine::Object* row = rig.world().CreateObject("Tier9");
  engine::Object* button = rig.world().CreateObject("Button", row);
  rig.playtime->Reward(*button);  // no tier 9
  row->name = "Row";
  rig.playtime->Reward(*button);                             // no digits
  rig.playtime->Reward(*rig.world().CreateObject("Loose"));  // no row at all
  rig.playtime->Reward(-1);
  EXPECT_EQ(rig.Stored(), saved);
  EXPECT_EQ(rig.db->playtimeClear, (std::array<int32_t, 6>{}));

  // A reward cell showing something else does not change what the claim pays.
  rig.playtime->Open();
  rig.Step();
  auto* cell = rig.playtime->list[0]->FindChild("Slot")->GetComponent<items::Slot>();
  ASSERT_TRUE(cell->etcInfo);
  EXPECT_EQ(cell->etcInfo->id, 3000000);
  cell->etcInfo->quantity = 999999;
  rig.playtime->Reward(*rig.TierButton(0));  // 5000 coins
  EXPECT_EQ(rig.db->coin, coin + 5000);
  EXPECT_EQ(rig.db->cash, cash);
}

}  // namespace
