#pragma once

#include <string_view>

#include "platform/engine/Singleton.h"

namespace items {

// The panel that shows one item of the inventory large. Until the panel comes it
// shows no stack, so nothing is held back from use for being on show.
class ItemPanel : public engine::Singleton<ItemPanel> {
 public:
  // The uid of the consumable or material stack on show; empty when none is.
  std::string_view ShownStack() const { return {}; }
};

}  // namespace items
