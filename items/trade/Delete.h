#pragma once

#include "platform/engine/Component.h"

namespace items {

// The discard window, opened from the item panel on its selection: an item, or a
// number of pieces of a stack, leaves the game for nothing. It comes with discarding;
// until then opening it does nothing.
class Delete : public engine::Component {
 public:
  void ItemDeleteSelect() {}
};

}  // namespace items
