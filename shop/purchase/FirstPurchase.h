#pragma once

#include <array>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace items {
class Slot;
}

namespace shop {

// The first-purchase window: once any store product is bought (`firstPurchase` 1) the
// player may claim one bonus piece, item 1011102 at enchantment 7; the claim raises the
// mark to 2 and the icon goes for good.
class FirstPurchase : public engine::Singleton<FirstPurchase> {
 public:
  static constexpr int kRewardId = 1011102;
  static constexpr int kRewardEnchant = 7;

  engine::Ref<items::Slot> slot;          // shows the bonus
  engine::Ref<engine::Object> firstIcon;  // the window's icon in the interface
  // 0 leads to the store, 1 claims.
  std::array<engine::Ref<engine::Object>, 2> button;
  engine::Ref<engine::Object> red;

  void Start() override;
  void Update() override;

  void Open();
  void Back();
  // The claim: pays only while the mark is 1, so two taps in one frame pay once.
  void Receive();
};

}  // namespace shop
