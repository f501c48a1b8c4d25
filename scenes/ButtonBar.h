#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace scenes {

// A bar that lines up its shown buttons in rows of `columns` from the top, each row
// centred, so that the buttons a panel hides leave no gaps.
class ButtonBar : public engine::Component {
 public:
  int columns = 5;
  engine::Vec2 cell{140, 40};
  float spacing = 8;

  void LateUpdate() override { Arrange(); }
  void Arrange();
};

}  // namespace scenes
