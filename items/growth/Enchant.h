#pragma once

#include "platform/engine/Component.h"

namespace items {

// The enchant window, opened from the item panel on its equipment selection: a try
// raises the enchant level, for coins and enchant stones. It comes with enchanting;
// until then opening it does nothing.
class Enchant : public engine::Component {
 public:
  void EnchantOpen() {}
};

}  // namespace items
