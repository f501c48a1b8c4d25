#pragma once

#include "platform/engine/Component.h"

namespace items {

// The sell window, opened from the item panel on its selection: one equipment item, a
// chosen number from a stack, or every stack of a loot material at once, for its price
// in coins. The window comes with selling; until then opening it does nothing.
class Sell : public engine::Component {
 public:
  void SellSelect() {}
  void SellAllSelect() {}
};

}  // namespace items
