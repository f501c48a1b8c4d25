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
};

}  // namespace field
