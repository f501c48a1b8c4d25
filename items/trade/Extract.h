#pragma once

#include "platform/engine/Component.h"

namespace items {

// The extraction window, opened from the item panel on its equipment selection: the
// item is destroyed for transcendence material of its tier, for coins. It comes with
// extraction; until then opening it does nothing.
class Extract : public engine::Component {
 public:
  void ExtractSelect() {}
};

}  // namespace items
