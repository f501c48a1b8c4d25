#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Format.h"
#include "platform/engine/Ref.h"
#include "shop/Countdown.h"

namespace ui {
class Text;
}

namespace shop {

// The cover of an advertisement button of placement 0 or 1: shown while the server
// time is unknown, during the cooldown after a view (with its countdown) and once the
// day's views reach `count` ("SOLD OUT").
class Ads_Timer : public engine::Component {
 public:
  int adNum = 0;
  int coolTime = 10;  // minutes
  int count = 5;
  engine::Ref<engine::Object> panel;
  engine::Ref<ui::Text> text;
  // The server time; the time service's when empty.
  std::function<engine::DateTime()> serverTime;

  void Update() override;

 private:
  engine::DateTime Now() const;
  void Cover(const engine::DateTime& now);
  void Show(bool shown);

  int64_t remaining_ = 0;
  Countdown countdown_;
};

}  // namespace shop
