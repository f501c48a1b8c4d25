// The quest and achievement windows of the interface as a player meets them: their rows
// drawn from the save, the claim buttons, the red dots of the menu, and the bonus kept
// across a map change.
#include <gtest/gtest.h>

#include <string>

#include "core/screens/Menu.h"
#include "core/time/TimeCheck.h"
#include "field/maps/MapManager.h"
#include "field/stats/StatInputs.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/RewardRow.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/Achievement_Slot.h"
#include "progression/quests/Quest.h"
#include "progression/quests/Quest_Slot.h"
#include "tests/support/GameHarness.h"

namespace {

using progression::RewardRow;

// The constructor uses EXPECT because gtest's ASSERT macros return from the function, which a
// constructor does not allow.
struct InGame : testing_support::GameHarness {
  InGame() { EXPECT_NE(EnterMap({.level = 12}), nullptr); }

  // Rows are matched by their component's id, hidden ones included. An unknown id records a
  // failure and returns an empty row, so a test that goes on to use its members has nothing behind
  // them.
  template <class RowComponent>
  RewardRow RowOf(int id) {
    for (auto* r : world().FindObjectsOfType<RowComponent>(true))
      if (r->id == id) return RewardRow::Find(r->object());
    ADD_FAILURE() << "no row for " << id;
    return {};
  }
  RewardRow Quest(int id) { return RowOf<progression::Quest_Slot>(id); }
  RewardRow Achievement(int id) { return RowOf<progression::Achievement_Slot>(id); }
  void Frame() { runner.Step(1); }
};

// White and Grey check the tint and whether the button can be pressed together. They are not
// opposites: a white button that cannot be pressed satisfies neither.
bool White(const RewardRow& row) {
  const engine::Color c = row.button->object().GetComponent<ui::Image>()->color;
  return c.r == 1 && c.g == 1 && c.b == 1 && row.button->interactable;
}
bool Grey(const RewardRow& row) {
  const engine::Color c = row.button->object().GetComponent<ui::Image>()->color;
  return c.r < 0.5f && c.r == c.g && !row.button->interactable;
}
// The quantity is found by position, as the third child of the cell, so reordering the cell's
// children breaks this.
const std::string& CellQuantity(const RewardRow& row) {
  return row.slot->object().children()[2]->GetComponent<ui::Text>()->text;
}

TEST(ProgressWindows, QuestRowsShowTheSaveAndTheClaimableOneLightsTheMenu) {
  InGame g;
  auto* quest = progression::Quest::Instance();
  ASSERT_NE(quest, nullptr);
  // The second number is 1 for a claimed quest and the third is the progress: 204 stands at 15 of
  // 20, 102 is complete and unclaimed, 101 is claimed.
  g.db().quest = {{204, 0, 15}, {102, 0, 1}, {101, 1, 300}};
  // The menu's dot gathers several sources. This one and the dungeons' below are put out first, so
  // that the dot can go dark once quest 102 is claimed.
  g.db().dailyRewardCheck = 1;  // the calendar's dot is out
  for (int kind = 1; kind <= 7; ++kind)
    g.db().content.emplace_back(kind * 100, 2);  // the dungeons'
  quest->Open();
  g.Frame();

  RewardRow counting = g.Quest(204);  // require 20, 15 upgrade stones
  EXPECT_EQ(counting.title->text, "Try upgrading equipment");
  // 15 of 20 is 0.75.
  EXPECT_FLOAT_EQ(counting.slider->value(), 0.75f);
  EXPECT_EQ(counting.countText->text, "15/20");
  EXPECT_EQ(counting.slot->etcInfo->id, 3013000);
  EXPECT_EQ(CellQuantity(counting), "15");
  EXPECT_TRUE(Grey(counting));
  EXPECT_FALSE(counting.clear->activeSelf());
  EXPECT_TRUE(White(g.Quest(102)));
  EXPECT_TRUE(Grey(g.Quest(101)));
  EXPECT_TRUE(g.Quest(101).clear->activeSelf()) << "claimed";
  EXPECT_TRUE(quest->red->activeSelf());
  auto* menu = g.world().FindObjectOfType<core::Menu>();
  EXPECT_TRUE(menu->red->activeSelf()) << "the quest icon's dot lights the menu";

  // Two taps in one frame: the second finds the quest claimed.
  g.Quest(102).button->Click();
  // No frame is stepped between the clicks, so refusing the second cannot wait for the next
  // frame's redraw.
  g.Quest(102).button->Click();
  // The reward may be spread over several inventory entries, so their quantities are added up. A
  // double claim would give 2.
  int stones = 0;
  for (const auto& s : g.items().etcInfo)
    if (s->id == 3020000) stones += s->quantity;
  EXPECT_EQ(stones, 1);
  g.Frame();
  EXPECT_TRUE(g.Quest(102).clear->activeSelf());
  EXPECT_FALSE(quest->red->activeSelf());
  EXPECT_FALSE(menu->red->activeSelf());

  // The daily reset takes the daily rows: quest 102 is counting from nothing again.
  auto* check = g.world().CreateObject("Reset")->AddComponent<core::TimeCheck>();
  // Disabled so that the component does not run a reset by itself; the test calls DailyReset with
  // a time of its own.
  check->SetEnabled(false);
  g.db().loginTime_Day = engine::FormatTime({2025, 3, 9, 12, 0, 0});
  // The stored login is noon on 9 March and this is one second into 10 March: the date has changed
  // although just over twelve hours have passed.
  check->DailyReset({2025, 3, 10, 0, 0, 1});
  g.Frame();
  RewardRow reset = g.Quest(102);
  EXPECT_EQ(reset.countText->text, "0/1");
  EXPECT_FLOAT_EQ(reset.slider->value(), 0);
  EXPECT_TRUE(Grey(reset));
  EXPECT_FALSE(reset.clear->activeSelf());
  EXPECT_EQ(g.Quest(204).countText->text, "15/20") << "weekly rows stay";
}

TEST(ProgressWindows, AchievementRowsShowTheNextLevelOrTheirEnd) {
  InGame g;
  auto* achievement = progression::Achievement::Instance();
  ASSERT_NE(achievement, nullptr);
  // The middle number is the level already claimed: 102 is at its last one, while 100 has progress
  // 3 and nothing claimed.
  g.db().achieve = {{102, 4, 100}, {100, 0, 3}};
  achievement->Open();
  g.Frame();

  RewardRow done = g.Achievement(102);
  EXPECT_EQ(done.title->text, "Stone dungeon clears") << "no number after the last level";
  EXPECT_FLOAT_EQ(done.slider->value(), 1);
  // With no next level the requirement reads 0, yet the slider above must be full, so the row
  // cannot simply divide 100 by 0.
  EXPECT_EQ(done.countText->text, "100/0");
  EXPECT_FALSE(done.slot->object().activeSelf());
  EXPECT_TRUE(Grey(done));
  EXPECT_TRUE(done.clear->activeSelf());

  RewardRow next = g.Achievement(100);  // level 1 needs 1 and pays 10,000 coins
  EXPECT_EQ(next.title->text, "Login rewards claimed 1");
  EXPECT_EQ(next.countText->text, "3/1");
  EXPECT_TRUE(next.slot->object().activeSelf());
  EXPECT_EQ(next.slot->etcInfo->id, 3000000);
  EXPECT_EQ(CellQuantity(next), "10000");
  EXPECT_TRUE(White(next));
  EXPECT_TRUE(achievement->red->activeSelf());

  // The first click claims level 1 for 10,000 coins. Progress 3 is short of the 7 for level 2, so
  // the second pays nothing and the total stays at 10,000.
  next.button->Click();
  next.button->Click();  // level 2 needs 7: not yet
  EXPECT_EQ(g.db().coin, 10000);
  g.Frame();
  EXPECT_EQ(g.Achievement(100).title->text, "Login rewards claimed 7");
  EXPECT_TRUE(Grey(g.Achievement(100)));
  EXPECT_FALSE(achievement->red->activeSelf());
}

TEST(ProgressWindows, TheAchievementBonusOutlivesAMapChange) {
  InGame g;
  auto* achievement = progression::Achievement::Instance();
  ASSERT_NE(achievement, nullptr);
  const int rows = static_cast<int>(achievement->achievementDB.size());
  // Enough claimed levels for the first step.
  g.db().achieve = {{107, 0, 100}};
  // Rounds a tenth of the rows up: 20 rows give 2, 23 give 3. One entry carries all the levels.
  g.db().achieve[0].level = (rows + 9) / 10;
  EXPECT_EQ(achievement->Effect(), 1);
  achievement->RefreshBonus();  // as a claim does
  field::MapManager::Instance()->Transport(101, 0);
  ASSERT_TRUE(g.StepUntilScene("Map00101"));
  // Comparing pointers shows that the same object came through the change, not a new one with
  // equal values.
  EXPECT_EQ(progression::Achievement::Instance(), achievement) << "kept with the interface";
  EXPECT_EQ(progression::Achievement::Instance()->Effect(), 1);
  // Looked up after the transport, so the value read belongs to the map just entered.
  ASSERT_NE(field::StatInputs::Instance(), nullptr);
  EXPECT_EQ(field::StatInputs::Instance()->achieve_Effect, 1) << "what the new map's Stat reads";
}

}  // namespace
