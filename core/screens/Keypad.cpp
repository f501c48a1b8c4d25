#include "core/screens/Keypad.h"

#include <algorithm>

#include "platform/engine/Format.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace core {

void Keypad::ClickButton(int step) {
  ui::TextInput* field = inputField.Get();
  ui::Text* text = inputText.Get();
  if (!field && !text) return;
  // A text that is not a number counts as 0; the sum is kept in 64 bits so that a
  // huge step cannot wrap around.
  const int64_t shown = engine::ParseInt32(field ? field->text() : text->text).value_or(0);
  const int64_t v = std::clamp<int64_t>(shown + step, minValue, std::max(minValue, maxValue));
  if (field)
    field->SetText(engine::FormatInt(v));
  else
    text->SetText(engine::FormatInt(v));
}

}  // namespace core
