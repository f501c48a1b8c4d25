/*
 * Checks rewarded advertisements from the request to the payment, the cooldown and the cover over
 * the button. AdsRig gives shop::Ads a scripted service whose earned and closed handlers the tests
 * call by hand, in whatever order or number a case needs. Rewards take effect when the world is
 * stepped, so a test steps before it reads a balance. The last test replaces the scripted service
 * with the desktop cover, which counts down in world time.
 */
#include "shop/ads/Ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DesktopAdCover.h"
#include "platform/ui/Button.h"
#include "shop/ads/Ads_Timer.h"
#include "tests/progression/ClaimRig.h"
#include "tests/support/ScriptedAds.h"

namespace {

using testing_support::ClaimRig;

struct AdsRig : ClaimRig {
  std::shared_ptr<testing_support::ScriptedAds> service =
      std::make_shared<testing_support::ScriptedAds>();
  shop::Ads* ads = nullptr;
  int entered = 0;

  // Passing another service replaces only what shop::Ads uses. The service member remains the
  // scripted one, so View works only on a rig built without an argument.
  explicit AdsRig(std::shared_ptr<services::RewardedAds> other = nullptr) {
    ads = world().CreateObject("Ads")->AddComponent<shop::Ads>();
    ads->service = other ? other : service;
    // A fixed clock makes the saved start of a cooldown an exact string to compare with.
    ads->serverTimeText = [] { return std::string("12/30/2026 09:00:00"); };
    ads->contentEnter = [this] { ++entered; };
    Step(2);  // set-up, then the posted loads
  }
  // A view of placement n, rewarded as many times as the service says.
  void View(int n, int rewards = 1) {
    ads->ShowRewardedAd(n);
    // The reward comes before the close, and more than one may come for a single view; none at all
    // stands for a view closed early.
    for (int r = 0; r < rewards; ++r) service->handlers[n].earned();
    service->handlers[n].closed();
    Step();
  }
  // A quest with no entry yet counts as 0, so a test can expect 0 before the first view.
  int QuestCount() const {
    for (const auto& q : db->quest)
      if (q.id == shop::Ads::kQuestEvent) return q.count;
    return 0;
  }
  // Keeps just the earn events whose source is an advertisement. The value is compared with one
  // built through EventParameter, so both sides have the same type.
  std::vector<services::AnalyticsEvent> AdEarnings() const {
    std::vector<services::AnalyticsEvent> out;
    for (const auto& e : Earnings())
      for (const auto& p : e.parameters)
        if (p.name == "where" && p.value == services::EventParameter{"where", "ad"}.value)
          out.push_back(e);
    return out;
  }
};

TEST(RewardedAds, AWatchedViewPaysOnceAndARewardNobodyAskedForPaysNothing) {
  AdsRig rig;
  rig.View(0, 2);
  EXPECT_EQ(rig.db->cash, 5) << "one payment for the view";
  EXPECT_EQ(rig.db->ad_Count[0], 1);
  EXPECT_EQ(rig.db->ad_Time[0], "12/30/2026 09:00:00") << "the cooldown starts";
  EXPECT_EQ(rig.QuestCount(), 1);
  EXPECT_EQ(rig.AdEarnings().size(), 1u);
  // One load comes from the set-up and the second from the close.
  EXPECT_EQ(rig.service->loads[0], 2) << "a fresh advertisement after the close";
  rig.service->handlers[0].earned();  // no view asked for
  rig.Step();
  EXPECT_EQ(rig.db->cash, 5);
  rig.View(1);
  EXPECT_EQ(rig.db->coin, 20000);
  EXPECT_EQ(rig.db->ad_Count[1], 1);
}

TEST(RewardedAds, ARewardFromAnotherThreadIsPaidOnTheMainThread) {
  AdsRig rig;
  rig.ads->ShowRewardedAd(0);
  std::thread other([&] { rig.service->handlers[0].earned(); });
  // Joining first means the reward has been fully reported before the balance is read, so the 0
  // shows a deferred payment and not a thread that has yet to run.
  other.join();
  EXPECT_EQ(rig.db->cash, 0) << "not paid off the main thread";
  rig.Step();
  EXPECT_EQ(rig.db->cash, 5);
}

TEST(RewardedAds, TheSixthViewAndTheCurrencyCap) {
  AdsRig rig;
  // Five views are the day's allowance, so a sixth changes nothing: no cash, cooldown or quest
  // progress. The currency cap below behaves differently: 99,996 + 5 = 100,001 is not paid and the
  // view is not counted, yet the cooldown starts and the quest advances.
  rig.db->ad_Count[0] = 5;
  rig.View(0);
  EXPECT_EQ(rig.db->cash, 0);
  EXPECT_EQ(rig.db->ad_Time[0], "") << "no cooldown";
  EXPECT_EQ(rig.QuestCount(), 0) << "not counted";
  rig.db->ad_Count[0] = 0;
  rig.db->cash = 99996;
  rig.View(0);
  EXPECT_EQ(rig.db->cash, 99996) << "99,996 + 5 is not below the cap";
  EXPECT_EQ(rig.db->ad_Count[0], 0);
  EXPECT_EQ(rig.db->ad_Time[0], "12/30/2026 09:00:00");
  EXPECT_EQ(rig.QuestCount(), 1);
  EXPECT_TRUE(rig.AdEarnings().empty());
}

TEST(RewardedAds, TheTicketEntersItsDungeonOnce) {
  AdsRig rig;
  rig.View(shop::Ads::kTicket, 2);
  EXPECT_EQ(rig.entered, 1);
  EXPECT_EQ(rig.db->cash, 0);
  // A second request closed without a reward must not reuse the one earned by the view before it.
  rig.ads->ShowRewardedAd(shop::Ads::kTicket);
  rig.service->handlers[shop::Ads::kTicket].closed();  // closed without the reward
  rig.Step();
  EXPECT_EQ(rig.entered, 1);
}

TEST(RewardedAds, TheCoverCountsTheCooldownAndTheDayCap) {
  AdsRig rig;
  engine::Object* cover = rig.world().CreateObject("Cover");
  auto* text = rig.world().CreateObject("Text", cover)->AddComponent<ui::Text>();
  auto* timer = rig.world().CreateObject("AdButton")->AddComponent<shop::Ads_Timer>();
  // The cooldown is in minutes: from 09:00 it ends at 10:30, so 75 minutes remain at 09:15 and the
  // text shows only the 15:00 past the hour.
  timer->coolTime = 90;
  timer->panel = cover->ref();
  timer->text = text->ref<ui::Text>();
  engine::DateTime now{2026, 12, 30, 9, 15, 0};
  // The clock is captured by reference, so assigning to now later in the test moves the server
  // time.
  timer->serverTime = [&] { return now; };
  rig.db->ad_Time[0] = "12/30/2026 09:00:00";
  rig.Step();
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_EQ(text->text, "15:00") << "75 minutes left: the hour is not shown";
  // The server time still reads 09:15:00 here, so the lost second comes from the stepped world.
  rig.Seconds(1.05);
  EXPECT_EQ(text->text, "14:59");
  now = {2026, 12, 30, 10, 31, 0};
  rig.Step(2);
  EXPECT_EQ(rig.db->ad_Time[0], "") << "the cooldown is over";
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_EQ(text->text, "Shop/shop_AdLoading");
  rig.db->ad_Count[0] = 5;
  rig.Step();
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_EQ(text->text, "Shop/shop_SoldOut");
  rig.db->ad_Time[0] = "not a time";
  rig.Step();
  EXPECT_EQ(rig.db->ad_Time[0], "12/30/2026 10:31:00") << "read as now and saved";
  // A date in the year 2000 counts as an unknown time. The cover must stay up even with no
  // cooldown and no views used, since a cooldown could not be measured.
  now = {2000, 1, 1, 0, 0, 0};
  rig.db->ad_Time[0] = "";
  rig.db->ad_Count[0] = 0;
  rig.Step();
  EXPECT_TRUE(cover->activeSelf()) << "the server time is not known";
}

TEST(RewardedAds, TheDesktopCoverPaysOnlyAtZeroAndNothingWhenClosedEarly) {
  auto cover = std::make_shared<services::DesktopAdCover>(
      services::DesktopAdCover::Texts{"Ads/ad_StandIn", "Ads/ad_Countdown", "Ads/ad_Done",
                                      "Ads/ad_Close"},
      3);
  AdsRig rig(cover);
  rig.ads->ShowRewardedAd(0);
  ASSERT_TRUE(cover->cover());
  rig.Seconds(1.5);
  cover->Close();
  rig.Step(2);
  EXPECT_EQ(rig.db->cash, 0) << "closed early";
  EXPECT_TRUE(cover->Loaded(0)) << "the next one is loaded";
  rig.ads->ShowRewardedAd(0);
  // Two seconds of a three-second countdown. Had the 1.5 seconds of the closed view carried over,
  // this would already have paid; the next 1.2 bring the total to 3.2.
  rig.Seconds(2);
  EXPECT_EQ(rig.db->cash, 0) << "still counting";
  rig.Seconds(1.2);
  EXPECT_EQ(rig.db->cash, 5) << "paid at 0";
  cover->Close();
  rig.Step(2);
  EXPECT_EQ(rig.db->cash, 5);
  EXPECT_FALSE(cover->cover());
}

}  // namespace
