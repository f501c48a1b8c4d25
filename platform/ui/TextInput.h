#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

class Text;

enum class ContentType { Standard, Integer };

// A one-line field the player types into: pressing it takes the keyboard, Enter,
// Escape or a press elsewhere ends the edit. Made for typed counts: an Integer
// field takes digits only.
class TextInput : public Selectable {
 public:
  ContentType contentType = ContentType::Integer;
  int characterLimit = 9;           // 0: no limit
  engine::Ref<Text> textComponent;  // shows the typed text
  engine::Ref<Text> placeholder;    // shown while the field is empty
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Replaces the text, keeping only what the field accepts.
  void SetText(std::string_view text);
  bool focused() const { return focused_; }

  // The typed count: a decimal whole number of at least 1, else none.
  std::optional<int> TypedCount() const;
  static std::optional<int> ParseCount(std::string_view text);

  // Keyboard, from the event system while the field has focus.
  void Focus();
  void Type(std::string_view utf8);
  void Backspace();
  void EndEdit();

  void OnPointerClick(PointerEventData&) override { Focus(); }
  void OnDeselect() override { EndEdit(); }

 protected:
  void LateUpdate() override { Show(); }
  void OnDisable() override;

 private:
  bool Accepts(char32_t cp) const;
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace ui
