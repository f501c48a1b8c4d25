#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Format.h"
#include "platform/engine/Ref.h"
#include "shop/Countdown.h"

namespace ui {
class Text;
}

namespace shop {

// One limited offer: live while the server time is known, the package is not bought,
// its window has not run out and the character's level (and an optional achievement)
// allows it. Its window of `coolTime` minutes starts the first time it goes live and
// is saved, so it runs on while the game is closed.
class Package_Timer : public engine::Component {
 public:
  static constexpr double kPollSeconds = 0.1;  // game time
  static constexpr double kShowDelay = 1.0;    // game time
  static constexpr int kMaxLevel = 60;

  int num = 400;
  int coolTime = 1440;  // minutes
  int minLevel = 1;
  int achieve = 0;  // 0: none
  int achieveCount = 0;
  engine::Ref<engine::Object> icon;   // in the interface, with a text inside
  engine::Ref<engine::Object> popup;  // the offer's own canvas; child 1's child 0 its text
  // The server time; the time service's when empty.
  std::function<engine::DateTime()> serverTime;

  void Start() override;
  void Update() override;
  // The offer's button: the start is not saved once the player has seen it.
  void Click() { clicked_ = true; }

  bool live() const { return live_; }
  bool expired() const { return expired_; }

 private:
  engine::DateTime Now() const;
  bool Live(const engine::DateTime& now) const;
  void Poll();
  void UpdateOfferTime(const engine::DateTime& now);
  void ShowOffer();
  void HideOffer();
  void WriteTexts();
  ui::Text* TabText() const;

  engine::Ref<engine::Object> tabButton_;
  engine::DateTime offerStart_;
  int64_t remaining_ = 0;
  Countdown countdown_;
  std::string text_;  // the time the texts show, and the seconds it was formatted from
  int64_t textSeconds_ = 0;
  double pollIn_ = 0;
  double showIn_ = -1;
  bool live_ = false;
  bool shown_ = false;
  bool expired_ = false;
  bool clicked_ = false;
};

}  // namespace shop
