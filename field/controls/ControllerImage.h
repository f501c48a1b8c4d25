#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

// The skill buttons' icons: each button's first child shows the icon of the skill its
// quick slot holds, and nothing for an empty slot.
class ControllerImage : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> button;

  void ButtonImage();
  // The same for any row of quick-slot buttons (the skill panel has its own eight).
  static void QuickSlotIcons(const std::vector<engine::Ref<engine::Object>>& button);
};

}  // namespace field
