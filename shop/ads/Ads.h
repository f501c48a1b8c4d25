#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Singleton.h"
#include "platform/services/RewardedAds.h"

namespace shop {

// The rewarded advertisements: placement 0 pays 5 cash, 1 pays 20000 coin, 2 is the
// ticket of a second daily dungeon entry. One advertisement is kept loaded per
// placement; the service's answers are posted to the main thread, and a reward is
// paid once per view the game asked for.
class Ads : public engine::Singleton<Ads> {
 public:
  static constexpr int kPlacements = 3;
  static constexpr int kTicket = 2;
  static constexpr int kDailyCap = 5;
  static constexpr int kCash = 5;
  static constexpr int kCoin = 20000;
  static constexpr int kQuestEvent = 206;

  std::shared_ptr<services::RewardedAds> service;  // set by the scene
  std::array<std::string, kPlacements> adUnitIds{"unused", "unused", "unused"};
  // The dungeon's entry, run when placement 2's view is rewarded; set by the dungeon
  // window when it asks for the view.
  std::function<void()> contentEnter;
  // The server time as a time text; the time service's when empty.
  std::function<std::string()> serverTimeText;

  void Start() override;

  void RewardedAdClick(int n) { ShowRewardedAd(n); }
  // Shows placement n's advertisement when loaded (the dungeon window calls it with 2).
  void ShowRewardedAd(int n);
  void CreateAndLoadRewardedAd(int n);
  // The reward of a view of placement n; ignored unless the game asked for one.
  void GiveAdReward(int n);

  // Views asked for and not yet rewarded or closed.
  bool Asked(int n) const { return n >= 0 && n < kPlacements && asked_[static_cast<size_t>(n)]; }

 private:
  void LoadAll();
  void OnMain(std::function<void()> work);
  void PayCurrency(int n);
  std::string Now() const;

  std::array<bool, kPlacements> asked_{};
};

}  // namespace shop
