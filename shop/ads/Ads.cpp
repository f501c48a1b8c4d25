/*
 * Runs the cycle of request, show, reward and reload for the advertisement placements. Start
 * initializes the service and then loads them; ShowRewardedAd marks an ask in asked_, the reward
 * handler reaches GiveAdReward, which uses the mark up, and the close handler requests the next
 * advertisement. Service callbacks cross to game code through the dispatcher and resolve a
 * reference before they touch the object. Payment changes balances, day counts and cooldown times
 * in the database, and Ads_Timer reads the last two.
 */
#include "shop/ads/Ads.h"

#include "core/save/Database.h"
#include "core/time/TimeServer.h"
#include "items/grant/ItemGrant.h"
#include "online/Online_Log.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Format.h"
#include "platform/engine/World.h"
#include "progression/quests/Quest.h"

namespace shop {

void Ads::Start() {
  if (!service) return;
  auto self = ref<Ads>();
  service->Initialize([self] {
    if (Ads* ads = self.Get())
      ads->OnMain([self] {
        // Resolved a second time because the object may be gone by the time the posted work runs.
        if (Ads* a = self.Get()) a->LoadAll();
      });
  });
}

// The service may answer on a thread of its own.
void Ads::OnMain(std::function<void()> work) {
  if (const auto& dispatcher = world().dispatcher())
    dispatcher->Post(std::move(work));
  else
    work();
}

void Ads::LoadAll() {
  engine::DebugLog::Log("Initialization complete");
  for (int n = 0; n < kPlacements; ++n) CreateAndLoadRewardedAd(n);
}

void Ads::CreateAndLoadRewardedAd(int n) {
  if (!service || n < 0 || n >= kPlacements) return;
  engine::DebugLog::Log("Requesting Rewarded Ad.");
  auto self = ref<Ads>();
  // The handlers hold the dispatcher itself, so a callback on another thread can post without
  // reaching through this object or its world.
  std::shared_ptr<engine::Dispatcher> dispatcher = world().dispatcher();
  auto post = [dispatcher](std::function<void()> work) {
    if (dispatcher)
      dispatcher->Post(std::move(work));
    else
      work();
  };
  services::RewardedAds::Handlers h;
  h.loaded = [post] { post([] { engine::DebugLog::Log("OnAdLoaded"); }); };
  h.failedToLoad = [post](const std::string&) {
    post([] { engine::DebugLog::Log("OnAdFailedToLoad"); });
  };
  h.opening = [post] { post([] { engine::DebugLog::Log("OnAdOpening"); }); };
  h.failedToShow = [post, self, n](const std::string&) {
    post([self, n] {
      engine::DebugLog::Log("OnAdFailedToShow");
      // A show that failed takes its ask back, so a later stray reward for it pays nothing.
      if (Ads* ads = self.Get()) ads->asked_[static_cast<size_t>(n)] = false;
    });
  };
  h.earned = [post, self, n] {
    post([self, n] {
      engine::DebugLog::Log("OnUserEarnedReward");
      if (Ads* ads = self.Get()) ads->GiveAdReward(n);
    });
  };
  h.closed = [post, self, n] {
    post([self, n] {
      engine::DebugLog::Log("OnAdClosed");
      // The ask stays: some networks report the reward after the close.
      if (Ads* ads = self.Get()) ads->CreateAndLoadRewardedAd(n);
    });
  };
  service->Load(n, adUnitIds[static_cast<size_t>(n)], std::move(h));
}

void Ads::ShowRewardedAd(int n) {
  if (!service || n < 0 || n >= kPlacements || !service->Loaded(n)) {
    engine::DebugLog::Log("Rewarded ad is not ready yet.");
    return;
  }
  // Marked before Show, so a reward reported from inside that call already finds the ask.
  asked_[static_cast<size_t>(n)] = true;
  service->Show(n);
}

std::string Ads::Now() const {
  if (serverTimeText) return serverTimeText();
  core::TimeServer* time = core::TimeServer::Instance();
  return engine::FormatTime(time ? time->ServerTime() : engine::DateTime{});
}

void Ads::GiveAdReward(int n) {
  if (!Asked(n)) return;  // no view asked for, or this view paid already
  // Used up before the checks below, so a view refused at the daily cap cannot be claimed again by
  // a repeated report.
  asked_[static_cast<size_t>(n)] = false;
  core::Database* db = core::Database::Instance();
  if (!db) return;
  online::Online_Log* log = world().FindObjectOfType<online::Online_Log>(true);
  if (n == kTicket) {
    if (contentEnter) contentEnter();
    if (log) log->AdLog("ticket");
  } else {
    // Counts 0 to 4 still pay; at 5 the view ends here, with no quest progress, save or new
    // cooldown.
    if (db->ad_Count[static_cast<size_t>(n)] > kDailyCap - 1) return;
    PayCurrency(n);
  }
  if (auto* quest = progression::Quest::Instance()) quest->QuestPlus(kQuestEvent);
  db->Save();
}

// At a currency cap the view is not paid or counted, yet its cooldown starts.
void Ads::PayCurrency(int n) {
  core::Database* db = core::Database::Instance();
  online::Online_Log* log = world().FindObjectOfType<online::Online_Log>(true);
  const size_t i = static_cast<size_t>(n);
  const bool cash = n == 0;
  if (cash ? db->CashCheck(kCash) : db->CoinCheck(kCoin)) {
    // The balance is read on both sides of the add, so the report carries the real change.
    const int64_t before = cash ? db->cash : db->coin;
    cash ? db->Cash_Plus(kCash) : db->Coin_Plus(kCoin);
    ++db->ad_Count[i];
    const int64_t after = cash ? db->cash : db->coin;
    if (log) log->AdLog(cash ? "cash" : "coin", after);
    items::ItemGrant::ReportEarn(world(), cash ? "cash" : "coin", before, after,
                                 cash ? kCash : kCoin, "ad");
  }
  db->ad_Time[i] = Now();
}

}  // namespace shop
