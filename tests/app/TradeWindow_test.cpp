// The trade windows in a real window (Xvfb in CI), on map 113: the sell count panel with
// its price, the extraction window of a tier-4 item, the random box with its pool, the
// reward panel after a ten-draw and the currency texts along the top. The screenshots
// are kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/save/Database.h"
#include "core/screens/GameColor.h"
#include "core/screens/Menu.h"
#include "core/screens/Slots.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/trade/EquipmentRandom.h"
#include "items/trade/Extract.h"
#include "items/trade/Sell.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "shop/RandomReward.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

// The light background that Ink is given behind the windows' texts, about (237, 232, 219) in 8-bit
// channels. A pixel counts as ink once one of its channels is more than 40 away, for example a red
// below 197.
constexpr engine::Color kPanel{0.93f, 0.91f, 0.86f, 1};

engine::Color TierColour(int tier) {
  return core::GameColor::LevelColor_Slot(tier).ToColor();
}

// Calls the button's own Click and sends no pointer event, so what is tested is the action behind
// the button and not where it lies on screen.
void Press(const engine::Ref<engine::Object>& button) {
  button->GetComponent<ui::Button>()->Click();
}

// Taps the inventory's cell of the record with the uid.
void TapCell(items::Inventory& inventory, const std::string& uid) {
  for (const auto& c : inventory.cells) {
    if (!c || !c->object().activeSelf()) continue;
    // A cell is read as equipment first, then as a consumable. One that holds neither compares as
    // an empty string.
    const std::string shown = c->equipmentInfo ? c->equipmentInfo->uid
                              : c->consumeInfo ? c->consumeInfo->uid
                                               : "";
    if (shown == uid) return c->object().GetComponent<ui::Button>()->Click();
  }
  // Records the failure but does not end the test: the caller carries on with no cell tapped.
  ADD_FAILURE() << "no cell shows " << uid;
}

// One session runs through all the windows, so the steps depend on their order: the cash left by
// the ten-draw is what the currency texts are checked against at the end.
TEST(TradeWindow, SellExtractTheBoxItsRewardsAndTheCurrencyTexts) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::GameInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  game.Frames(3);
  world.FindObjectOfType<core::Slots>()->Play(0);
  // Waits at most 600 ticks, ten seconds of game time, for the map to load. The assertion after it
  // stops the test if the map was not reached.
  for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) world.Tick(1.0 / 60);
  ASSERT_EQ(world.ActiveSceneName(), "Map00113");
  game.Frames(60);

  items::ItemDatabase& store = *items::ItemDatabase::Instance();
  core::Database& db = *core::Database::Instance();
  // Any stack of this item the character already has is removed first, so that the count held is
  // exactly 180. The uid is then copied from the last record in the list.
  std::erase_if(store.consumeInfo, [](const auto& s) { return s->id == 2010001; });
  store.ConsumeAdd(2010001, 180);
  const std::string potion = store.consumeInfo.back()->uid;
  const std::string sword = store.EquipmentAdd(1011401)->uid;
  auto* menu = world.FindObjectOfType<core::Menu>();
  menu->Open();
  menu->icon.back()->GetComponent<ui::Button>()->Click();
  game.Frames(3);
  auto* inventory = items::Inventory::Instance();
  auto* panel = items::ItemPanel::Instance();

  // The sell count panel: 250 typed on 180 reads 180 and its price.
  TapCell(*inventory, potion);
  Press(panel->buttonSell);
  auto* sell = world.FindObjectOfType<items::Sell>(true);
  sell->inputText->SetText("250");
  game.Frames(3);
  auto sellShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(sellShot);
  testing_support::SaveForPeople(*sellShot, "quomb-20-sell-count");
  // The typed 250 is cut to the 180 held. The price follows the cut count: 1440 is 180 at 8 each,
  // where 250 would have given 2000.
  EXPECT_EQ(sell->inputText->text(), "180");
  EXPECT_EQ(sell->priceText_1->text, "1440");
  // The strings above could be right with nothing drawn, so the pixels inside the text's box are
  // counted as well.
  EXPECT_GT(Ink(*sellShot, BoxOf(sell->priceText_1->object()), kPanel), 100) << "the price";
  EXPECT_GT(Ink(*sellShot, BoxOf(sell->inputText->object()), kPanel), 100) << "the count";
  sell->back();

  // The extraction window of the tier-4 sword.
  inventory->Open();
  game.Frames(2);
  TapCell(*inventory, sword);
  Press(panel->buttonExtract);
  game.Frames(3);
  auto* extract = world.FindObjectOfType<items::Extract>(true);
  auto extractShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(extractShot);
  testing_support::SaveForPeople(*extractShot, "quomb-20-extract");
  EXPECT_EQ(extract->priceText_0->text, "+7");
  EXPECT_EQ(extract->priceText_1->text, "-5000");
  EXPECT_GT(Ink(*extractShot, BoxOf(extract->enchantIcon->object()), kPanel), 1000)
      << "the material's icon";
  EXPECT_GT(Ink(*extractShot, BoxOf(extract->priceText_1->object()), kPanel), 100);
  extract->back();

  // The box with its pool, then the reward panel of a ten-draw.
  auto* box = items::EquipmentRandom::Instance();
  ASSERT_NE(box, nullptr);
  box->Open();
  game.Frames(3);
  auto boxShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(boxShot);
  testing_support::SaveForPeople(*boxShot, "quomb-20-box");
  // Must stop the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(box->cells.empty());
  const items::Slot& firstCell = *box->cells.front();
  // The tier comes from the item in the cell, so the check holds whichever item the pool lists
  // first.
  const int firstTier = firstCell.equipmentInfo->itemDB->tier;
  EXPECT_GT(CountNear(*boxShot, BoxOf(firstCell.object()), TierColour(firstTier), 12), 300)
      << "the first pool cell framed in its tier's colour";
  // Enough for the draw, with a known rest: 5000 less 2700 leaves the 2,300 expected in the cash
  // text below.
  db.cash = 5000;
  box->Make(2700, 10);
  game.Frames(3);
  auto rewardShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(rewardShot);
  testing_support::SaveForPeople(*rewardShot, "quomb-20-reward");
  auto* reward = shop::RandomReward::Instance();
  for (size_t i = 0; i < 10; ++i) {
    const items::Slot& cell = *reward->slots[i];
    // A hidden result cell ends the test before its item is read. A wrong colour only records a
    // failure, so the other cells are still checked and named by index.
    ASSERT_TRUE(cell.object().activeSelf());
    const int tier = cell.equipmentInfo->itemDB->tier;
    EXPECT_GT(CountNear(*rewardShot, BoxOf(cell.object()), TierColour(tier), 12), 300)
        << "result cell " << i;
  }
  // Closed in the reverse of the order in which they were opened.
  reward->Back();
  box->Back();
  inventory->Back();

  // The currency texts along the top.
  db.coin = 1234567;
  // Zero has to show as a written "0", not as an empty text.
  db.soul = 0;
  // The balances were written straight to the database, so twelve frames, a fifth of a second,
  // pass before the texts are read.
  game.Frames(12);
  auto topShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(topShot);
  testing_support::SaveForPeople(*topShot, "quomb-20-currency");
  engine::Object* bar = world.Find("HUD")->FindChild("Currency");
  ASSERT_NE(bar, nullptr);
  const auto* coin = bar->FindChild("CoinText")->GetComponent<ui::Text>();
  // The four leading spaces are part of the text, and the digits are grouped in threes by commas.
  EXPECT_EQ(coin->text, "    1,234,567");
  EXPECT_EQ(bar->FindChild("CashText")->GetComponent<ui::Text>()->text, "    2,300");
  EXPECT_EQ(bar->FindChild("SoulText")->GetComponent<ui::Text>()->text, "    0");
  const auto* version = world.Find("HUD")->FindChild("VersionCorner")->FindChild("Version");
  EXPECT_EQ(version->GetComponent<ui::Text>()->text, std::string("V ") + QUOMB_VERSION);
  // White within 40 per channel, so 215 and above in all three, which lets slightly blended edge
  // pixels of the digits count too.
  EXPECT_GT(CountNear(*topShot, BoxOf(coin->object()), {1, 1, 1, 1}, 40), 30) << "white digits";
}

}  // namespace
