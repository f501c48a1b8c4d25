// The calendar, play-time, costume and card windows in a real window (Xvfb in CI), on
// map 113: the calendar after a claim (day 1 marked, its button gone), the play-time
// timer with the reached tiers white, costume 1 bought and worn, and a completed card
// beside an open one; the artifact window with too few fragments, and the reward panel
// after a make.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "core/screens/GameColor.h"
#include "core/screens/Menu.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Slots.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/collections/Artifact.h"
#include "progression/collections/Card.h"
#include "progression/collections/Costume.h"
#include "progression/rewards/Daily.h"
#include "progression/rewards/Playtime.h"
#include "scenes/GameScenes.h"
#include "shop/RandomReward.h"
#include "tests/app/WindowChecks.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Area;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;

// Plays through the reward windows by clicking their real buttons, then checks both the game's
// state and the colours on the screen. Each test enters the map through OnMap, fills the save or
// the item store, opens a window, lets a few frames pass and takes a screenshot. The frames
// between a click and its screenshot are needed for the window to show the change. Boxes come from
// live objects, so a check follows an object when it moves, while the colours are fixed here. In
// the first test the windows share one save and are closed one after another.
void Click(engine::Object* o) {
  ASSERT_NE(o, nullptr);
  o->GetComponent<ui::Button>()->Click();
}

constexpr engine::Color kWhite{1, 1, 1, 1};
// The grey of a play-time tier whose minutes have not been reached; a claimable tier's button is
// white instead.
constexpr engine::Color kWaiting{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1};
constexpr engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
constexpr engine::Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr engine::Color kWorn{1, 100 / 255.0f, 0, 1};
// The full colour of a completed card's picture. An open card is drawn faded, far enough from this
// colour that no pixel may match it.
constexpr engine::Color kCardLook{0.55f, 0.75f, 0.95f, 1};
constexpr engine::Color kRed{1, 0.2f, 0.2f, 1};

// The windows' stand-in colours are checked, so the game draws with an empty art folder.
const std::filesystem::path& NoArt() {
  // Static, so the one empty folder serves every OnMap and the returned reference stays valid
  // after the call.
  static testing_support::TempDir folder("quomb-no-art");
  return folder.path();
}

struct OnMap : testing_support::GameInWindow {
  OnMap() : GameInWindow(NoArt()) {}
  // Goes through the slots scene as a player does and plays slot 0. The map gets at most 600
  // ticks, ten seconds of game time, to become the active scene; 60 more frames let it settle
  // before the name is checked again for the result.
  bool Enter() {
    if (!world.LoadSceneNow(scenes::kSlotsScene)) return false;
    Frames(3);
    world.FindObjectOfType<core::Slots>()->Play(0);
    for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) world.Tick(1.0 / 60);
    Frames(60);
    return world.ActiveSceneName() == "Map00113";
  }
  std::optional<video::Screenshot> Shot(const char* stem) {
    auto shot = testing_support::Shoot(world, *window);
    if (shot) testing_support::SaveForPeople(*shot, stem);
    return shot;
  }
};

TEST(RewardWindow, CalendarPlayTimeCostumeAndCardWindows) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  OnMap game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  core::Database* db = game.db;
  core::Purchases::Record(*db, progression::Costume::kOwnedBase);
  // The save is filled before the menu opens. The 600 cash is there for the costume, 500 completes
  // card 100 while 260 leaves card 101 open, and 65 minutes of play time lie between the 60 and 90
  // minute tiers.
  db->cash = 600;
  db->card = {{100, 500}, {101, 260}};
  db->playtime = 65;
  auto* menu = game.world.FindObjectOfType<core::Menu>();
  menu->Open();
  game.Frames(2);
  auto icons = game.Shot("quomb-22-menu");
  ASSERT_TRUE(icons);
  auto* daily = progression::Daily::Instance();
  EXPECT_GT(CountNear(*icons, BoxOf(*daily->rewardRed), kRed, 30), 100)
      << "the calendar's icon: today's reward waits";

  // The calendar, once day 1 is claimed.
  daily->Open();
  game.Frames(2);
  // The button's box is taken before the click, because the claim removes the button and the later
  // check needs the place where it stood.
  const Box button = BoxOf(*daily->rewardButton);
  Click(daily->rewardButton.Get());
  game.Frames(3);
  auto calendar = game.Shot("quomb-22-calendar");
  ASSERT_TRUE(calendar);
  const Box day1 = BoxOf(*daily->panel->children()[0]->children()[2]->children()[0]);
  // Day 2 is searched over its whole cell, so a mark anywhere in it fails the test; for day 1 only
  // the mark's own object is measured.
  const Box day2 = BoxOf(*daily->panel->children()[1].get());
  EXPECT_GT(CountNear(*calendar, day1, kGold, 30), 60) << "day 1's mark";
  EXPECT_EQ(CountNear(*calendar, day2, kGold, 30), 0) << "day 2 unmarked";
  EXPECT_LT(CountNear(*calendar, button, kButton, 12), Area(button) / 10) << "the button is gone";
  EXPECT_FALSE(daily->rewardRed->activeInHierarchy());
  daily->Back();

  // The play-time window: 01:05 today, tiers of 10 to 60 minutes claimable.
  auto* playtime = game.world.FindObjectOfType<progression::Playtime>();
  ASSERT_NE(playtime, nullptr);
  Click(game.world.Find("PlaytimeButton"));
  // At sixty frames a second this is just over one second, enough for a timer that steps once a
  // second to write its text. The 65 minutes then read as 1 hour and 5 minutes.
  game.Frames(62);  // the timer's next step
  EXPECT_EQ(playtime->timer->text, "Play time today 01:05");
  auto timer = game.Shot("quomb-22-playtime");
  ASSERT_TRUE(timer);
  EXPECT_GT(CountNear(*timer, BoxOf(playtime->timer->object()), kWhite, 40), 150) << "the timer";
  // Indices 3 and 4 are the neighbours around the 65 minutes: 60 is reached and 90 is not, so the
  // two buttons must differ in colour within the same screenshot.
  const Box reached = BoxOf(*playtime->list[3]->FindChild("Button"));
  const Box waiting = BoxOf(*playtime->list[4]->FindChild("Button"));
  EXPECT_GT(CountNear(*timer, reached, kWhite, 12), Area(reached) / 2) << "60 min: claimable";
  EXPECT_GT(CountNear(*timer, waiting, kWaiting, 12), Area(waiting) / 2) << "90 min: waiting";
  playtime->Back();

  // Costume 1, bought for cash and worn.
  auto* costume = progression::Costume::Instance();
  costume->Open();
  game.Frames(2);
  // Children count from 0, so index 1 is costume 1.
  engine::Object* second = costume->content->children()[1].get();
  Click(second->FindChild("Buy"));
  // The first click only asks; this one, in the dialog, pays. No click on Equip follows, so the
  // check of costumeEquip also shows that a bought costume is put on at once.
  Click(costume->buyPanel->FindChild("Dialog")->FindChild("Buy"));
  game.Frames(3);
  EXPECT_EQ(db->slot->costumeEquip, 1);
  auto worn = game.Shot("quomb-22-costume");
  ASSERT_TRUE(worn);
  const Box equip = BoxOf(*second->FindChild("Equip"));
  EXPECT_GT(CountNear(*worn, equip, kWorn, 20), Area(equip) / 2) << "costume 1 worn";
  costume->Back();

  // A completed card at full colour beside one still open.
  auto* card = progression::Card::Instance();
  card->Open();
  game.Frames(3);
  auto cards = game.Shot("quomb-22-card");
  ASSERT_TRUE(cards);
  // Both cards belong to the first region, so one screenshot holds them side by side under the
  // same lighting and scale.
  engine::Object* region = card->content->children()[0].get();
  const Box complete = BoxOf(*region->FindChild("Card100")->children()[0]);
  const Box open = BoxOf(*region->FindChild("Card101")->children()[0]);
  EXPECT_GT(CountNear(*cards, complete, kCardLook, 16), Area(complete) / 2) << "complete";
  EXPECT_EQ(CountNear(*cards, open, kCardLook, 16), 0) << "open: faded";
  // One completed card gives one percent; the open card adds nothing.
  EXPECT_EQ(card->effectText->text, "Card bonus experience <color=Yellow>+1%</color>");
}

TEST(RewardWindow, TheArtifactWindowAndTheRewardPanelAfterAMake) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  OnMap game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  using progression::Artifact;
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  // One fragment short of the price of 50, so the count has to read 49/50 in red.
  store->EtcAdd(Artifact::kMaterial, 49);
  auto* menu = game.world.FindObjectOfType<core::Menu>();
  menu->Open();
  game.Frames(2);
  Click(menu->object().FindChild("Icon16"));
  auto* artifact = Artifact::Instance();
  game.Frames(12);
  auto short49 = game.Shot("quomb-22-artifact");
  ASSERT_TRUE(short49);
  // This box is used again on the screenshot after the make, where the count has changed from
  // 49/50 to 0/50.
  const Box count = BoxOf(artifact->countText->object());
  constexpr engine::Color kShort{1, 0, 0, 1};
  EXPECT_EQ(artifact->countText->text, "49/50");
  EXPECT_GT(CountNear(*short49, count, kShort, 40), 30) << "49 fragments: red";
  ASSERT_FALSE(artifact->cells.empty());
  const items::Slot& first = *artifact->cells.front();
  EXPECT_GT(
      CountNear(*short49, BoxOf(first.object()),
                core::GameColor::LevelColor_Slot(first.equipmentInfo->itemDB->tier).ToColor(), 12),
      300)
      << "the first artifact framed in its tier's colour";

  // A make on a tier-4 draw: the reward panel shows it, the count is red again.
  store->EtcAdd(Artifact::kMaterial, 1);
  // Time for the window to take in the fiftieth fragment before Make is clicked.
  game.Frames(12);
  auto draws = testing_support::ItemDraws(game.world);
  // The draws are set before the click, since the make uses them. With these values the result is
  // the same on every run: an item of tier 4.
  draws.Floats({9950000}).Ints({0});
  Click(artifact->object().FindChild("Make"));
  game.Frames(12);
  auto made = game.Shot("quomb-22-artifact-reward");
  ASSERT_TRUE(made);
  auto* reward = shop::RandomReward::Instance();
  // A make gives a single item, so the first cell is filled and the second must stay hidden.
  const items::Slot& cell = *reward->slots[0];
  ASSERT_TRUE(cell.object().activeSelf());
  ASSERT_TRUE(cell.equipmentInfo && cell.equipmentInfo->itemDB);
  EXPECT_EQ(cell.equipmentInfo->itemDB->tier, 4);
  EXPECT_GT(
      CountNear(*made, BoxOf(cell.object()), core::GameColor::LevelColor_Slot(4).ToColor(), 12),
      300)
      << "the made artifact, framed as tier 4";
  EXPECT_FALSE(reward->slots[1]->object().activeSelf());
  EXPECT_EQ(artifact->countText->text, "0/50");
  EXPECT_GT(CountNear(*made, count, kShort, 40), 30) << "red again";
  // The effect panel's first child shows what was paid: the fragments, in the full amount of the
  // price.
  engine::Object* effect = core::PanelManager::Instance()->Panel_EnchantEffect.Get();
  auto* price = effect->children()[0]->GetComponent<items::Slot>();
  ASSERT_TRUE(price && price->etcInfo);
  EXPECT_EQ(price->etcInfo->id, Artifact::kMaterial);
  EXPECT_EQ(price->etcInfo->quantity, Artifact::kPrice);
}

}  // namespace
