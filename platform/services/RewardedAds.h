#pragma once

#include <functional>
#include <string>

namespace services {

// The rewarded advertisement service as the game uses it: one advertisement loaded
// per placement, shown on request. Its answers may come on a thread of its own; the
// game posts their work to the main thread.
class RewardedAds {
 public:
  struct Handlers {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& reason)> failedToShow;
    std::function<void()> earned;  // the view counts: pay the reward
    std::function<void()> closed;  // the advertisement is gone; load the next
  };

  virtual ~RewardedAds() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  // Loads a fresh advertisement for `placement`, replacing the one it had.
  virtual void Load(int placement, const std::string& unitId, Handlers handlers) = 0;
  virtual bool Loaded(int placement) const = 0;
  // Shows the loaded advertisement of `placement`; nothing when none is loaded.
  virtual void Show(int placement) = 0;
};

}  // namespace services
