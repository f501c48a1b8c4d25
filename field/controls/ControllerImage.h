#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

// The skill buttons' icons. They show the skills' own icons, which come with the
// skills: until then ButtonImage leaves the buttons as they are.
class ControllerImage : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> button;

  void ButtonImage() {}
};

}  // namespace field
