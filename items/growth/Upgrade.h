#pragma once

#include "platform/engine/Component.h"

namespace items {

// The upgrade window, opened from the item panel on its equipment selection: a try
// raises the grade and rolls the options, for coins and upgrade stones. It comes with
// upgrading; until then opening it does nothing.
class Upgrade : public engine::Component {
 public:
  void UpgradeOpen() {}
};

}  // namespace items
