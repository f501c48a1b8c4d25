// The calendar, costume and card windows of the interface and the play-time rewards of
// each map, as a player meets them in the whole game headless; and the costume and
// card bonuses of the derived stats across map changes and a restart.
#include <gtest/gtest.h>

#include <string>

#include "core/save/Purchases.h"
#include "core/time/TimeCheck.h"
#include "field/maps/MapManager.h"
#include "field/stats/Stat.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/collections/Card.h"
#include "progression/collections/Costume.h"
#include "progression/rewards/Daily.h"
#include "progression/rewards/Playtime.h"
#include "tests/support/GameHarness.h"

namespace {

using progression::Costume;

// Enters a level 12 game on one map, with tests then driving it by object path. EnterMap is
// checked with EXPECT because an ASSERT returns from its function and cannot be used in a
// constructor.
struct InGame : testing_support::GameHarness {
  explicit InGame(int map = 113) { EXPECT_NE(EnterMap({.level = 12, .map = map}), nullptr); }

  void Frame() { runner.Step(1); }
  // Fires the button component directly, without sending a pointer event. A missing path ends only
  // this helper, so the test goes on after the failure.
  void Click(const std::string& path) {
    engine::Object* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<ui::Button>()->Click();
  }
  // An object by its path of names from a root object ("UI/Daily/RewardButton").
  engine::Object* Find(const std::string& path) {
    engine::Object* o = nullptr;
    size_t from = 0;
    while (from <= path.size()) {
      // The last name has no slash after it, so the search result is cut to the path's length. For
      // "UI/Daily/RewardButton" the names start at 0, 3 and 9; the last ends at 21, which makes
      // from 22 and ends the loop.
      const size_t to = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, to - from);
      // The first name is looked up in the world, the later ones among the children of the object
      // found before.
      o = o ? o->FindChild(name) : world().Find(name);
      if (!o) return nullptr;
      from = to + 1;
    }
    return o;
  }
  void OpenMenu() { Click("UI/HUD/Menu/Icon3"); }
  // Steps until the new map's scene is active, then one second more. That second already counts as
  // play time in the new map, so tests that measure time must add it.
  void TravelTo(int map) {
    field::MapManager::Instance()->Transport(map, 0);
    ASSERT_TRUE(StepUntilScene(field::MapRules::SceneName(map)));
    Seconds(1);
  }
};

// Null counts as hidden, so callers may pass the result of a lookup directly.
bool Shown(const engine::Object* o) {
  return o && o->activeInHierarchy();
}

TEST(RewardWindows, TheCalendarPaysTheTableRowMarksTheDayAndHidesItsButton) {
  InGame g;
  g.OpenMenu();
  g.Frame();
  auto* daily = progression::Daily::Instance();
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(Shown(daily->rewardRed.Get())) << "a new save may claim day 1";
  g.Click("UI/HUD/Menu/Icon8");
  g.Frame();
  engine::Object* first = daily->panel->children()[0].get();
  // The checks rely on the order of a day cell's children: 1 holds the reward slot, 2 the mark of
  // a claimed day.
  auto* cell = first->children()[1]->GetComponent<items::Slot>();
  ASSERT_TRUE(cell->etcInfo);
  EXPECT_EQ(cell->etcInfo->id, 3000000);
  EXPECT_EQ(cell->etcInfo->quantity, 20000);
  cell->etcInfo->quantity = 1;  // whatever a cell shows, the claim pays the table's row
  const int64_t coin = g.db().coin;
  g.Click("UI/Daily/RewardButton");
  g.Frame();
  EXPECT_EQ(g.db().coin, coin + 20000);
  EXPECT_TRUE(Shown(first->children()[2].get())) << "day 1 marked";
  EXPECT_FALSE(Shown(daily->panel->children()[1]->children()[2].get()));
  EXPECT_FALSE(Shown(daily->rewardButton.Get()));
  EXPECT_FALSE(Shown(daily->rewardRed.Get()));
}

TEST(RewardWindows, AfterDayTwentyEightEveryDayIsMarkedUntilTheReset) {
  InGame g;
  // Starts with 27 days claimed, so the single Reward() below reaches the last day.
  g.db().dailyReward = 27;
  auto* daily = progression::Daily::Instance();
  ASSERT_NE(daily, nullptr);
  daily->Open();
  // Steps a frame before counting, so that the marks show the latest change to the save.
  auto marked = [&] {
    g.Frame();
    int n = 0;
    for (size_t i = 0; i < progression::Daily::kDays; ++i)
      n += Shown(daily->panel->children()[i]->children()[2].get()) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(marked(), 27);
  daily->Reward();
  EXPECT_EQ(marked(), 28);
  EXPECT_FALSE(Shown(daily->rewardButton.Get()));
  auto* check = g.world().CreateObject("Reset")->AddComponent<core::TimeCheck>();
  // Switched off so that the reset comes from the direct call below, with its fixed time.
  check->SetEnabled(false);
  // From noon on the 9th to one second past midnight on the 10th is only 12 hours and 1 second:
  // the change of date brings the reset, not a full day gone by.
  g.db().loginTime_Day = engine::FormatTime({2025, 3, 9, 12, 0, 0});
  check->DailyReset({2025, 3, 10, 0, 0, 1});
  EXPECT_EQ(marked(), 0) << "the calendar starts again at day 1";
  EXPECT_TRUE(Shown(daily->rewardButton.Get()));
}

TEST(RewardWindows, ACostumeBoughtForCashIsWornAndItsCellsSaySo) {
  InGame g;
  // A costume is owned through a purchase recorded under kOwnedBase plus its index, so the base
  // itself stands for costume 0.
  core::Purchases::Record(g.db(), Costume::kOwnedBase);
  g.db().cash = 600;
  g.OpenMenu();
  g.Click("UI/HUD/Menu/Icon9");
  g.Frame();
  auto* costume = Costume::Instance();
  ASSERT_NE(costume, nullptr);
  auto cell = [&](int i) { return costume->content->children()[static_cast<size_t>(i)].get(); };
  auto label = [&](int i) {
    return cell(i)->FindChild("Equip")->children()[0]->GetComponent<ui::Text>()->text;
  };
  EXPECT_TRUE(Shown(cell(0)->FindChild("Equip")));
  EXPECT_EQ(label(0), "Worn");
  EXPECT_FALSE(cell(0)->FindChild("Equip")->GetComponent<ui::Button>()->interactable);
  EXPECT_FALSE(Shown(cell(1)->FindChild("Equip"))) << "not owned";
  EXPECT_TRUE(Shown(cell(1)->FindChild("Buy")));

  // The cell's Buy only brings up the panel; the Buy in its dialog completes the purchase. The 600
  // cash falls to 100, and the costume is worn without a separate click on Equip.
  g.Click("UI/Costume/Cells/Costume1/Buy");
  ASSERT_TRUE(Shown(costume->buyPanel.Get()));
  g.Click("UI/Costume/BuyPanel/Dialog/Buy");
  g.Frame();
  EXPECT_EQ(g.db().cash, 100);
  EXPECT_EQ(g.db().slot->costumeEquip, 1);
  EXPECT_FALSE(Shown(costume->buyPanel.Get()));
  EXPECT_FALSE(Shown(cell(1)->FindChild("Buy")));
  EXPECT_EQ(label(1), "Worn");
  EXPECT_EQ(label(0), "Wear");
  const engine::Color worn = cell(1)->FindChild("Equip")->GetComponent<ui::Image>()->color;
  EXPECT_EQ(worn, (engine::Color{1, 100 / 255.0f, 0, 1}));
  EXPECT_EQ(cell(1)->FindChild("Stats")->GetComponent<ui::Text>()->text,
            "Critical rate 3%\nCritical damage 10%");

  g.Click("UI/Costume/Cells/Costume0/Equip");
  EXPECT_EQ(g.db().slot->costumeEquip, 0) << "back to the basic costume";
  g.Seconds(0.2);
  // The whole text is compared, so markup added to a line would fail here. Two costumes are owned,
  // one short of the first set.
  EXPECT_EQ(costume->effect->text,
            "3 costumes: normal monster damage +5%\n4 costumes: normal monster damage +15%\n"
            "5 costumes: normal monster damage +30%")
      << "two owned: no line lit";
}

TEST(RewardWindows, ACardCellHandsInItsItemsAndShowsItsCount) {
  InGame g;
  // Each entry pairs a card with its count, and 500 makes it full. Card 101 has no entry yet and
  // so starts from 0.
  g.db().card = {{100, 500}};
  // The item for a card has the id kFirstItem plus the card's number.
  g.items().EtcAdd(progression::Card::kFirstItem + 101, 20);
  g.OpenMenu();
  g.Click("UI/HUD/Menu/Icon10");
  g.Frame();
  auto* card = progression::Card::Instance();
  ASSERT_NE(card, nullptr);
  engine::Object* region = card->content->children()[0].get();
  engine::Object* done = region->FindChild("Card100");
  engine::Object* open = region->FindChild("Card101");
  ASSERT_TRUE(done && open);
  EXPECT_FLOAT_EQ(done->children()[0]->GetComponent<ui::Image>()->color.a, 1.0f);
  EXPECT_FLOAT_EQ(open->children()[0]->GetComponent<ui::Image>()->color.a, 0.4f);
  EXPECT_EQ(done->children()[1]->GetComponent<ui::Text>()->text, "500/500");
  EXPECT_EQ(region->FindChild("Name")->GetComponent<ui::Text>()->text, "Willow Village");

  // One click hands in all 20 items at once. The bonus stays at 1% because only the full card 100
  // counts towards it.
  open->GetComponent<ui::Button>()->Click();
  EXPECT_EQ(open->children()[1]->GetComponent<ui::Text>()->text, "20/500");
  EXPECT_EQ(card->effectText->text, "Card bonus experience <color=Yellow>+1%</color>");
}

// Each map makes its own play-time counters: the minute being counted is lost.
TEST(RewardWindows, AMapChangeLosesThePartOfAMinuteCounted) {
  InGame g;
  g.db().playtime = 5;
  const auto* first = g.world().FindObjectOfType<progression::Playtime>();
  ASSERT_NE(first, nullptr);
  g.Seconds(45);
  g.TravelTo(101);
  ASSERT_NE(g.world().FindObjectOfType<progression::Playtime>(), first);
  // With the second spent in TravelTo this makes 31 s in the new map, still under a minute; had
  // the earlier 45 s been kept, the total would have passed 60.
  g.Seconds(30);
  EXPECT_EQ(g.db().playtime, 5) << "45 s before the change count for nothing";
  // Now 62 s have passed in this map, so one minute is added.
  g.Seconds(31);
  EXPECT_EQ(g.db().playtime, 6);
}

// The costume and card bonuses come from the save in every map's recompute: the worn
// row, the set bonus of three costumes and the card rate hold across map changes and a
// restart, before any window has opened.
TEST(RewardWindows, CostumeAndCardBonusesHoldAcrossMapChangesAndARestart) {
  // Experience is a rate with 100 as its base: 100 + 10 from the costume + 3 from the cards gives
  // 113.
  auto expectBonuses = [](const char* when) {
    const field::Stat* stat = field::Stat::Instance();
    ASSERT_NE(stat, nullptr) << when;
    EXPECT_EQ(stat->normalMonsterDamage, 10) << when << ": costume 2's 5 and the set's 5";
    EXPECT_FLOAT_EQ(stat->exp, 113) << when << ": costume 2's 10 and three cards";
    EXPECT_FLOAT_EQ(stat->drop, 110) << when;
  };
  // Declared outside the block so that the saved text outlives the first game, which is destroyed
  // before the second one is built.
  std::string stored;
  {
    InGame g;
    // The starter kit taken off: its pendant and belt add experience and drop rates too.
    g.db().slot->equipInfo.clear();
    // Owning costumes 0, 1 and 2 reaches the set of three, whose 5% comes on top of the worn
    // costume's own 5.
    for (int c : {0, 1, 2}) core::Purchases::Record(g.db(), Costume::kOwnedBase + c);
    // Three cards are full; card 101 with 12 of 500 is there to show that an unfinished one adds
    // nothing.
    g.db().card = {{100, 500}, {205, 500}, {603, 500}, {101, 12}};
    Costume::Instance()->Equip(2);
    g.Frame();
    expectBonuses("in the first map");
    g.TravelTo(101);
    expectBonuses("after one map change");
    g.TravelTo(100);
    expectBonuses("after two");
    // The test itself never calls Save, so this is the text the game wrote on its own.
    stored = g.prefs->GetString("data");
  }
  testing_support::GameHarness again;
  again.prefs->SetString("data", stored);
  // The save is loaded before the map is entered, so that the map's recompute already finds the
  // costume and cards.
  again.db().Load();
  ASSERT_NE(again.EnterMap({.level = 12}), nullptr);
  again.runner.Step(1);
  // Both windows must still be closed, otherwise opening one could have supplied the bonuses
  // checked below.
  for (auto* canvas : {&Costume::Instance()->object(), &progression::Card::Instance()->object()})
    EXPECT_FALSE(canvas->GetComponent<ui::Canvas>()->shown()) << "no window opened";
  EXPECT_EQ(again.db().slot->costumeEquip, 2);
  expectBonuses("after a restart");
}

}  // namespace
