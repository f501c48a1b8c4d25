/*
 * Drives the limited offers of the package window frame by frame, with a purchase store and a
 * server clock that the tests control. The timer of offer 405 reads the player's level, the saved
 * start and that clock, and from them shows or hides the offer's tab, icon and window. Purchases
 * run through the rig's test store, and their records are what ends an offer early. The tests must
 * run frames after changing a level, a time or a purchase, because the timer acts on it only then.
 * The last two tests need no timer: they check the strip's tints and the regular price worked out
 * from a sale price.
 */
#include "shop/Package.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save/Purchases.h"
#include "platform/engine/Format.h"
#include "shop/Package_Price.h"
#include "shop/Package_Tab.h"
#include "shop/Package_Timer.h"
#include "tests/shop/PurchaseRig.h"

namespace {

using Answer = services::DesktopTestStore::Answer;
using testing_support::PurchaseRig;
using testing_support::TempDir;

// The purchase rig with the package window, its strip of ten tab buttons (child 0 the
// label, child 1 the time) and offer 405's timer, icon and own popup (child 1's child 0
// its time) on a server clock the test steps.
struct PackageRig : PurchaseRig {
  shop::Package* package = nullptr;
  shop::Package_Tab* strip = nullptr;
  shop::Package_Timer* timer = nullptr;
  engine::Object* icon = nullptr;
  engine::Object* popup = nullptr;
  // The server time every test starts from; a start saved as "12/30/2026 09:00:00" is this value.
  engine::DateTime now{2026, 12, 30, 9, 0, 0};

  // The cool time is in minutes: the default 1440 gives an offer of 24 hours, which is why its
  // countdown begins at 23:59:59.
  explicit PackageRig(const std::filesystem::path& file, int coolTime = 1440, int minLevel = 20)
      : PurchaseRig(file) {
    engine::Object* window = Window("Package");
    package = window->AddComponent<shop::Package>();
    engine::Object* tabs = world().CreateObject("Tabs", window);
    strip = tabs->AddComponent<shop::Package_Tab>();
    // Tabs and pages are added in step, so one index names a tab and its page. The tabs start
    // inactive, and a tab seen active later was switched on by the timer or by the test itself.
    for (int i = 0; i < shop::Package::kCount; ++i) {
      engine::Object* t = world().CreateObject("Tab" + std::to_string(i), tabs);
      world().CreateObject("Label", t)->AddComponent<ui::Text>();
      world().CreateObject("Time", t)->AddComponent<ui::Text>();
      t->SetActive(false);
      strip->tab.push_back(t->ref());
      strip->tabPanel.push_back(world().CreateObject("Page" + std::to_string(i), window)->ref());
    }
    package->tab = strip->ref<shop::Package_Tab>();
    icon = world().CreateObject("Icon");
    world().CreateObject("IconText", icon)->AddComponent<ui::Text>();
    icon->SetActive(false);
    popup = Window("OfferPopup");
    world().CreateObject("Back", popup);
    engine::Object* body = world().CreateObject("Body", popup);
    world().CreateObject("Time", body)->AddComponent<ui::Text>();
    timer = world().CreateObject("Timer405")->AddComponent<shop::Package_Timer>();
    // Offer 405 belongs to index 5, both in the strip's tabs and in the saved limit_Time.
    timer->num = 405;
    timer->coolTime = coolTime;
    timer->minLevel = minLevel;
    timer->icon = icon->ref();
    timer->popup = popup->ref();
    // The timer asks for the time through this closure, so a test moves the server clock simply by
    // assigning `now`.
    timer->serverTime = [this] { return now; };
  }

  // Real seconds of frames, the server's time moving on at every 10 s as its poller's.
  void Run(double seconds) {
    // Sixty frames make a second, and the added 0.5 rounds to the nearest frame, so a product just
    // below a whole number loses none: 0.7 seconds is 42 frames.
    for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) {
      Step();
      // The frame count carries over from one Run to the next, so the clock steps after every 600
      // frames however a test splits them. In a test shorter than 10 seconds it stands still, and
      // the countdown has to advance between the steps by itself.
      if (++frames_ % 600 == 0) now = engine::FromUnixSeconds(engine::ToUnixSeconds(now) + 10);
    }
  }
  // Open means that the canvas is enabled; whether the window's object is active is not looked at.
  bool WindowOpen() { return package->object().GetComponent<ui::Canvas>()->enabled(); }
  std::string TabTime() { return strip->tab[5]->children()[1]->GetComponent<ui::Text>()->text; }
  std::string IconTime() { return icon->children()[0]->GetComponent<ui::Text>()->text; }
  ui::Canvas* Popup() { return popup->GetComponent<ui::Canvas>(); }
  std::string PopupTime() {
    return popup->children()[1]->children()[0]->GetComponent<ui::Text>()->text;
  }

 private:
  int frames_ = 0;
};

TEST(LimitedPackages, AnOfferStartsAtItsLevelShowsASecondLaterAndCountsDown) {
  TempDir folder;
  PackageRig rig(folder / "store.json");
  // One level below the minimum of 20: after two seconds there is neither a tab nor a saved start.
  rig.db->slot->lv = 19;
  rig.Run(2);
  EXPECT_FALSE(rig.strip->tab[5]->activeSelf());
  EXPECT_EQ(rig.db->limit_Time[5], "");
  rig.db->slot->lv = 20;
  rig.Run(0.5);
  EXPECT_EQ(rig.db->limit_Time[5], "12/30/2026 09:00:00") << "the start is saved";
  EXPECT_FALSE(rig.strip->tab[5]->activeSelf()) << "shown only after a second";
  // Brings the time since the start to 1.2 seconds, past the one-second delay. One whole second
  // has gone from the 24 hours, hence 23:59:59 below.
  rig.Run(0.7);
  EXPECT_TRUE(rig.strip->tab[5]->activeSelf());
  EXPECT_TRUE(rig.icon->activeSelf());
  EXPECT_TRUE(rig.WindowOpen());
  EXPECT_EQ(rig.IconTime(), "23:59:59") << "a second after the start";
  rig.Run(1);
  EXPECT_EQ(rig.IconTime(), "23:59:58");
  rig.Run(1);
  EXPECT_EQ(rig.IconTime(), "23:59:57");
  EXPECT_EQ(rig.TabTime(), "23:59:57");
}

TEST(LimitedPackages, CountdownsHideWholeDaysAndHours) {
  // The text drops whole days: 30 hours is a day and 6 hours and reads 06:00:00, so exactly one
  // day reads as zero. MinutesText drops whole hours in the same way, and 75 minutes reads 15:00.
  EXPECT_EQ(shop::Countdown::HoursText(30 * 3600), "06:00:00");
  EXPECT_EQ(shop::Countdown::HoursText(86400), "00:00:00") << "a whole day left";
  EXPECT_EQ(shop::Countdown::HoursText(86399), "23:59:59");
  EXPECT_EQ(shop::Countdown::MinutesText(75 * 60), "15:00");
  TempDir folder;
  PackageRig rig(folder / "store.json", 2880, 1);
  // 30 hours and the one second before the offer shows left.
  rig.db->limit_Time[5] = "12/29/2026 15:00:01";
  rig.Run(1.5);
  EXPECT_EQ(rig.IconTime(), "06:00:00");
}

TEST(LimitedPackages, ABoughtOfferHidesAndItsWindowClosesWhenNoOtherTabIsLive) {
  TempDir folder;
  PackageRig rig(folder / "store.json", 1440, 1);
  rig.Run(1.5);
  ASSERT_TRUE(rig.WindowOpen());
  rig.Buy("vx_pack_limit_5", Answer::Approve);
  EXPECT_EQ(rig.Recorded(405), 1);
  EXPECT_EQ(rig.db->coin, 300000) << "the package's rows";
  EXPECT_EQ(rig.Count(3040000), 50);
  // The purchase is already recorded; these few frames let the timer notice it and hide the offer.
  // Tab 5 was the only live one, so the window closes as well.
  rig.Run(0.2);
  EXPECT_FALSE(rig.strip->tab[5]->activeSelf());
  EXPECT_FALSE(rig.icon->activeSelf());
  EXPECT_FALSE(rig.WindowOpen());
}

TEST(LimitedPackages, OffersStayHiddenAtLevelSixtyAndWhileTheServerTimeIsUnknown) {
  TempDir folder;
  PackageRig rig(folder / "store.json", 1440, 1);
  rig.db->slot->lv = 60;
  rig.Run(2);
  EXPECT_FALSE(rig.strip->tab[5]->activeSelf());
  // The level goes back into the allowed range before the clock changes, so only the unknown time
  // can keep the offer hidden in the second half.
  rig.db->slot->lv = 30;
  // This date is what the timer takes for a server time not yet known. Saving it as the start
  // would make the offer long expired once the real time arrived.
  rig.now = {2000, 12, 31, 23, 0, 0};
  rig.Run(2);
  EXPECT_FALSE(rig.strip->tab[5]->activeSelf());
  EXPECT_EQ(rig.db->limit_Time[5], "") << "no start from an unknown time";
}

TEST(LimitedPackages, AnExpiredOfferEndsYetAPurchaseConfirmedAfterItGrants) {
  TempDir folder;
  PackageRig rig(folder / "store.json", 60, 1);
  rig.Run(1.5);
  ASSERT_TRUE(rig.timer->live());
  // The offer lasts 60 minutes, 3600 seconds, so a jump of 3601 puts the clock past its end.
  rig.now = engine::FromUnixSeconds(engine::ToUnixSeconds(rig.now) + 3601);
  rig.Run(0.5);
  EXPECT_TRUE(rig.timer->expired());
  EXPECT_FALSE(rig.strip->tab[5]->activeSelf());
  // Hands the payment straight to the manager, without a tap, as a store does that confirms late.
  // The grant must not depend on the offer still being live.
  rig.purchase->Delivered({"vx_pack_limit_5", "late-1", services::StoreDelivery::State::Paid});
  EXPECT_EQ(rig.Recorded(405), 1) << "the store took the payment: it grants";
  EXPECT_EQ(rig.db->coin, 300000);
}

TEST(LimitedPackages, ASavedStartThatDoesNotReadIsReadAsNowAndSaved) {
  TempDir folder;
  PackageRig rig(folder / "store.json", 1440, 1);
  // Text that is not a date must not block the offer: it begins anew at the current server time,
  // and that start replaces the text.
  rig.db->limit_Time[5] = "yesterday";
  rig.Run(1.5);
  EXPECT_EQ(rig.db->limit_Time[5], "12/30/2026 09:00:00");
  EXPECT_TRUE(rig.timer->live());
}

// The popup's time is written only while it is open, and an offer that ends closes it.
TEST(LimitedPackages, TheOffersOwnPopupCountsDownWhileOpenAndClosesWhenTheOfferEnds) {
  // `time` is the popup's text after the last two seconds of frames, and `openAfter` whether its
  // canvas is still enabled then.
  struct Case {
    const char* name;
    bool open;
    bool buy;
    const char* time;
    bool openAfter;
  };
  const Case cases[] = {
      {"opened while live", true, false, "23:59:57", true},
      {"left closed", false, false, "", false},
      {"open when bought", true, true, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    PackageRig rig(folder / "store.json", 1440, 1);
    // The popup is opened only once the offer is live. Two more seconds make 3.5 since the start,
    // three of them whole, so the open popup reads 23:59:57.
    rig.Run(1.5);
    ASSERT_TRUE(rig.timer->live());
    if (c.open) rig.Popup()->SetEnabled(true);
    if (c.buy) {
      rig.Buy("vx_pack_limit_5", Answer::Approve);
      rig.Run(0.2);
      // Clears what the countdown wrote while the popup was open; any text found at the end was
      // then written after the purchase.
      rig.popup->children()[1]->children()[0]->GetComponent<ui::Text>()->text = "";
    }
    rig.Run(2);
    EXPECT_EQ(rig.PopupTime(), c.time);
    EXPECT_EQ(rig.Popup()->enabled(), c.openAfter);
  }
}

// The chosen tab shows its name and its time white, every other tab both grey.
TEST(LimitedPackages, TheStripTintsEachTabsNameAndTime) {
  constexpr engine::Color kWhite{1, 1, 1, 1};
  constexpr engine::Color kGrey{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};
  struct Case {
    const char* name;
    std::function<void(shop::Package_Tab&)> act;
    int chosen;  // -1: none
  };
  // The cases run in order on one strip, so each starts from the choice of the one before: the
  // reset has to clear the click on tab 7.
  const Case cases[] = {
      {"first live tab", [](shop::Package_Tab& t) { t.First(); }, 2},
      {"a click", [](shop::Package_Tab& t) { t.TabClick(7); }, 7},
      {"a reset", [](shop::Package_Tab& t) { t.PanelReset(); }, -1},
  };
  TempDir folder;
  PackageRig rig(folder / "store.json");
  // Tabs 2 and 7 are the only active ones, so First() must pass over the inactive 0 and 1 and
  // choose 2.
  rig.strip->tab[2]->SetActive(true);
  rig.strip->tab[7]->SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*rig.strip);
    // Goes through all ten tabs, inactive ones too, as a tint left over from an earlier choice
    // would show once the tab is switched on.
    for (int i = 0; i < shop::Package::kCount; ++i)
      for (size_t text = 0; text < 2; ++text) {
        const engine::Color got = rig.strip->tab[static_cast<size_t>(i)]
                                      ->children()[text]
                                      ->GetComponent<ui::Text>()
                                      ->color;
        const engine::Color want = i == c.chosen ? kWhite : kGrey;
        // Red is enough to tell the two colours apart, 1 against 81/255, about 0.32; alpha is 1 in
        // both.
        EXPECT_FLOAT_EQ(got.r, want.r) << "tab " << i << " text " << text;
        EXPECT_FLOAT_EQ(got.a, want.a) << "tab " << i << " text " << text;
      }
  }
}

TEST(LimitedPackages, RegularPrices) {
  // No value in `regular` means that no price can be worked out, because the space after the
  // currency or a readable amount is lacking.
  struct Case {
    const char* sale;
    float multiple;
    std::optional<std::string> regular;
  };
  // Amounts with cents end in 99 again after the multiplication: 0.99 times 3 is 2.97 and becomes
  // 2.99, and 9.99 times 2 is 19.98 and becomes 19.99. The whole amount 3,300 doubles to exactly
  // 6,600 and keeps its thousands comma.
  const Case cases[] = {
      {"USD 0.99", 3, "USD 2.99"},  {"KRW 3,300", 2, "KRW 6,600"}, {"USD 9.99", 2, "USD 19.99"},
      {"USD0.99", 3, std::nullopt}, {"USD abc", 3, std::nullopt},  {"KRW ", 2, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shop::Package_Price::RegularPrice(c.sale, c.multiple), c.regular) << c.sale;
}

}  // namespace
