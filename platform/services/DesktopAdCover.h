#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/services/RewardedAds.h"

namespace engine {
class Object;
}

namespace services {

// The desktop's stand-in for the advertisement network: a cover over everything that
// counts down real seconds and reports the reward only once it reaches 0; closed
// earlier, it reports the close alone. Nothing is fetched from anywhere. Made as a
// shared object: the cover's button holds it weakly.
class DesktopAdCover : public RewardedAds, public std::enable_shared_from_this<DesktopAdCover> {
 public:
  // The cover's texts as term keys of the localisation manager.
  struct Texts {
    std::string title;      // says that this stands in for an advertisement
    std::string countdown;  // "{0}" becomes the seconds left
    std::string done;       // shown at 0
    std::string close;
  };
  static constexpr int kSortingOrder = 1001;

  explicit DesktopAdCover(Texts texts, double seconds = 5)
      : texts_(std::move(texts)), seconds_(seconds) {}

  void Initialize(std::function<void()> done) override;
  void Load(int placement, const std::string& unitId, Handlers handlers) override;
  bool Loaded(int placement) const override;
  void Show(int placement) override;

  // The cover while shown; empty otherwise.
  engine::Ref<engine::Object> cover() const { return cover_; }
  // Its close button, as the player presses it.
  void Close();

 private:
  struct Slot {
    bool loaded = false;
    Handlers handlers;
  };
  Slot* Find(int placement);

  Texts texts_;
  double seconds_;
  std::map<int, Slot> slots_;
  engine::Ref<engine::Object> cover_;
  int showing_ = -1;
};

}  // namespace services
