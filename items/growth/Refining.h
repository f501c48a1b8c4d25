#pragma once

#include "platform/engine/Component.h"

namespace items {

// The refining window, opened from the item panel on its equipment selection: a try
// draws the item's quality again, for refining stones. It comes with refining; until
// then opening it does nothing.
class Refining : public engine::Component {
 public:
  void RefiningSelect() {}
};

}  // namespace items
