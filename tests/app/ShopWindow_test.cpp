// The shop in a real window (Xvfb in CI), on map 113: the cash tab with its badges and
// prices, the desktop test store's screen, the reward panel after "vx_inventory_4", an
// offer counting down and the advertisement stand-in. The screenshots are kept for a
// person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "core/save/Database.h"
#include "core/screens/Menu.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/services/DesktopAdCover.h"
#include "platform/services/DesktopTestStore.h"
#include "platform/services/PurchaseConfirmScreen.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shop/Package.h"
#include "shop/Package_Timer.h"
#include "shop/RandomReward.h"
#include "shop/Shop.h"
#include "shop/ads/Ads.h"
#include "shop/purchase/ProductGrant.h"
#include "shop/purchase/Purchase.h"
#include "tests/app/WindowChecks.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::BoxOf;
using testing_support::Ink;

// Follows a player's money through the shop: a tap on a product, the game's own dialog, the
// store's confirmation, and the items that arrive. A desktop test store with fixed prices replaces
// the shop's store before the shop is opened, and the test keeps hold of its confirmation screen
// to press the buttons on it. The later parts use the same world and save, so each one closes its
// windows before the next begins. Items and cash are counted before and after a step, which leaves
// the checks independent of what the save held.
constexpr engine::Color kDark{0.07f, 0.09f, 0.14f, 1};

// Searches depth first, the object itself before its children, and returns the first match, so a
// name used twice gives the earlier one in child order. A null start gives null, which lets one
// search be nested in another.
engine::Object* Find(engine::Object* o, const std::string& name) {
  if (!o) return nullptr;
  if (o->name == name) return o;
  for (const auto& c : o->children())
    if (engine::Object* found = Find(c.get(), name)) return found;
  return nullptr;
}

// A failed ASSERT in a helper leaves only the helper: the test records the failure and goes on
// with its next line.
void Click(engine::Object* o) {
  ASSERT_NE(o, nullptr);
  o->GetComponent<ui::Button>()->Click();
}

TEST(ShopWindow, TheCashTabTheTestStoreTheRewardsAnOfferAndTheAdStandIn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::TempDir folder;
  testing_support::GameInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  ASSERT_TRUE(game.EnterStartMap());
  core::Database& db = *core::Database::Instance();
  // A save that is written: the store is told only after one.
  db.storage = {std::make_shared<storage::MemoryPreferences>(), folder.path(),
                testing_support::TestSaveCipher()};

  auto* purchase = shop::Purchase::Instance();
  ASSERT_NE(purchase, nullptr);
  std::map<std::string, std::string> prices;
  // Every product in the catalogue gets the same price, so any price text on the screen can be
  // compared with this one string.
  for (const auto& p : shop::ProductGrant::Catalogue()) prices[p] = "USD 0.99";
  auto confirm =
      std::make_shared<services::PurchaseConfirmScreen>(services::PurchaseConfirmScreen::Texts{
          "Store/store_TestTitle", "Store/store_TestNote", "Store/store_Approve",
          "Button/button_Cancel", "Product/product_"});
  auto store =
      std::make_shared<services::DesktopTestStore>(folder / "test-store.json", prices, confirm);
  // Done before the shop is opened, so the price texts below come from this store.
  purchase->UseStore(store);

  // The cash tab: six tiers, each with its first-purchase badge and the store's price.
  auto* shopWindow = shop::Shop::Instance();
  auto* menu = world.FindObjectOfType<core::Menu>();
  menu->Open();
  Click(menu->object().FindChild("IconShop"));
  game.Frames(5);
  engine::Object* cash = Find(&shopWindow->object(), "Panel0");
  ASSERT_TRUE(cash && cash->activeSelf());
  auto cashShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(cashShot);
  testing_support::SaveForPeople(*cashShot, "quomb-25-cash");
  // Products vx_cash_0 to vx_cash_5. Nothing has been bought yet, so all six must still carry the
  // badge.
  for (int i = 0; i < 6; ++i) {
    engine::Object* tier = Find(cash, "vx_cash_" + std::to_string(i));
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(tier->FindChild("Badge")->activeSelf()) << i;
    ui::Text* price = tier->FindChild("Price")->GetComponent<ui::Text>();
    EXPECT_EQ(price->text, "USD 0.99");
    EXPECT_GT(Ink(*cashShot, BoxOf(*tier->FindChild("Badge")), kDark), 50) << i;
  }

  // "vx_inventory_4": the cover's dialog, then the test store's own screen.
  purchase->Tap("vx_inventory_4");
  game.Frames(2);
  // This Buy only moves on to the store's screen; the pieces are granted after Approve is clicked
  // there.
  Click(Find(purchase->purchaserPanel.Get(), "Buy"));
  game.Frames(3);
  ASSERT_TRUE(confirm->screen()) << "the test store asks";
  auto storeShot = testing_support::Shoot(world, *game.window);
  testing_support::SaveForPeople(*storeShot, "quomb-25-test-store");
  engine::Object* screen = confirm->screen().Get();
  EXPECT_EQ(Find(screen, "Price")->GetComponent<ui::Text>()->text, "USD 0.99");
  EXPECT_GT(Ink(*storeShot, BoxOf(*Find(screen, "Note")), {0.1f, 0.11f, 0.14f, 1}), 100)
      << "nothing is charged, plainly";
  // Counted while the store is still asking, so the difference after Approve is exactly what this
  // purchase gave.
  const size_t pieces = items::ItemDatabase::Instance()->equipmentInfo.size();
  Click(Find(screen, "Approve"));
  game.Frames(10);
  EXPECT_EQ(items::ItemDatabase::Instance()->equipmentInfo.size(), pieces + 3) << "three draws";
  EXPECT_EQ(db.firstPurchase, 1);
  // An empty list means the purchase was finished with the store once its items were granted, with
  // none left pending.
  EXPECT_TRUE(store->transactions().empty());
  auto* reward = shop::RandomReward::Instance();
  ASSERT_NE(reward, nullptr);
  auto rewardShot = testing_support::Shoot(world, *game.window);
  testing_support::SaveForPeople(*rewardShot, "quomb-25-reward");
  EXPECT_TRUE(reward->object().GetComponent<ui::Canvas>()->enabled());
  reward->Back();
  shopWindow->Back();

  // An offer: the first one opens at level 3.
  db.slot->lv = 3;
  shop::Package_Timer* first = nullptr;
  for (auto* timer : world.FindObjectsOfType<shop::Package_Timer>(true)) {
    // Every timer is given the same fixed server time, so the offer's start does not depend on the
    // computer's clock.
    timer->serverTime = [] { return engine::DateTime{2026, 12, 30, 9, 0, 0}; };
    if (timer->num == 400) first = timer;
  }
  ASSERT_NE(first, nullptr);
  // The level was changed directly in the slot, so the timers need frames of their own to notice
  // it and open the offer.
  game.Frames(150);
  ASSERT_TRUE(first->icon->activeSelf()) << "the offer is live";
  // Only the hours are compared, since minutes and seconds move with the countdown. An offer that
  // has just opened with a day to run reads 23 hours and some minutes.
  EXPECT_EQ(first->icon->GetComponentInChildren<ui::Text>()->text.substr(0, 3), "23:");
  auto* package = world.FindObjectOfType<shop::Package>();
  ASSERT_NE(package, nullptr);
  engine::Object* tabTime = Find(&package->object(), "Tab0")->children()[1].get();
  EXPECT_EQ(tabTime->GetComponent<ui::Text>()->text.substr(0, 3), "23:");
  // Green alone is enough to look at here: white has it at its full value of 1.
  EXPECT_FLOAT_EQ(tabTime->GetComponent<ui::Text>()->color.g, 1) << "the chosen tab's time white";
  EXPECT_FALSE(Find(Find(&package->object(), "Page3"), "Content")->children().empty())
      << "the page lists its package's rows";
  package->Back();
  game.Frames(2);
  auto offerShot = testing_support::Shoot(world, *game.window);
  testing_support::SaveForPeople(*offerShot, "quomb-25-offer");
  // The icon opens the offer's own popup, counting down; "See" goes to its page.
  Click(first->icon.Get());
  game.Frames(3);
  engine::Object* popup = first->popup.Get();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetComponent<ui::Canvas>()->enabled());
  EXPECT_EQ(Find(popup, "Time")->GetComponent<ui::Text>()->text.substr(0, 3), "23:");
  auto popupShot = testing_support::Shoot(world, *game.window);
  testing_support::SaveForPeople(*popupShot, "quomb-25-offer-popup");
  EXPECT_GT(Ink(*popupShot, BoxOf(*Find(popup, "Time")), kDark), 100) << "its time is drawn";
  // See has to do two things, and both are checked: the popup closes and the package window opens.
  Click(Find(popup, "See"));
  game.Frames(2);
  EXPECT_FALSE(popup->GetComponent<ui::Canvas>()->enabled());
  EXPECT_TRUE(package->object().GetComponent<ui::Canvas>()->enabled());
  package->Back();
  game.Frames(2);

  // The advertisement stand-in over everything.
  auto* ads = shop::Ads::Instance();
  // The test needs cover() and Close(), which belong to the desktop cover, so it first makes sure
  // that this is the service in use.
  auto cover = std::dynamic_pointer_cast<services::DesktopAdCover>(ads->service);
  ASSERT_TRUE(cover);
  ads->ShowRewardedAd(0);
  game.Frames(30);
  ASSERT_TRUE(cover->cover());
  auto adShot = testing_support::Shoot(world, *game.window);
  testing_support::SaveForPeople(*adShot, "quomb-25-ad");
  EXPECT_GT(Ink(*adShot, BoxOf(*Find(cover->cover().Get(), "Countdown")), {0.05f, 0.05f, 0.07f, 1}),
            100);
  // Read while the countdown is still running, before anything is paid.
  const int64_t before = db.cash;
  // Five seconds at sixty frames a second, on top of the 30 frames already run, take the countdown
  // to 0. The cash is checked before Close, so the payment must not wait for the cover to be
  // closed.
  game.Frames(60 * 5);
  EXPECT_EQ(db.cash, before + 5) << "paid at 0";
  cover->Close();
  game.Frames(3);
}

}  // namespace
