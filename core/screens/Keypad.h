#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
class TextInput;
}  // namespace ui

namespace core {

// The numeric stepper: each button adds its step to the number shown, held to
// the bounds.
class Keypad : public engine::Component {
 public:
  engine::Ref<ui::Text> inputText;
  // A count field the player may also type into: stepped instead of inputText when set.
  engine::Ref<ui::TextInput> inputField;
  int minValue = 0;
  int maxValue = 0;

  void ClickButton(int step);
};

}  // namespace core
