#pragma once

#include "platform/engine/Component.h"

namespace items {

// The loot's foot: its first touch of the ground tells the loot that it has landed.
class Item_Foot : public engine::Component {
 public:
  static constexpr int kGroundLayer = 8;

  void OnCollisionEnter(const engine::Contact& contact) override;
  bool landed() const { return landed_; }

 private:
  bool landed_ = false;
};

}  // namespace items
