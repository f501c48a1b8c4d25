#pragma once

#include <functional>

namespace progression {

// The rewarded advertisement the dungeons ask for their second entry of the day.
// The shop's advertisements fill it in; without one the entry is not ready.
class ContentAds {
 public:
  virtual ~ContentAds() = default;
  // Shows the advertisement of `placement`; `onReward` runs when it was watched to the
  // end (on the main thread). False when none can be shown now.
  virtual bool ShowRewardedAd(int placement, std::function<void()> onReward) = 0;
};

}  // namespace progression
