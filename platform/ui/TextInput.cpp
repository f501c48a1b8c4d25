/*
 * Holds typed text, filtered one code point at a time. Type and Backspace build a whole new text
 * and pass it to SetText, which drops refused characters, stops at the limit, redraws and reports
 * a change. Focus starts an edit; EndEdit clears the focus before it reports the final text, so a
 * second call does nothing.
 */
#include "platform/ui/TextInput.h"

#include "platform/engine/Format.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/video/Utf8.h"

namespace ui {

bool TextInput::Accepts(char32_t cp) const {
  if (cp < 0x20 || cp == 0x7F) return false;
  return contentType != ContentType::Integer || (cp >= '0' && cp <= '9');
}

void TextInput::SetText(std::string_view text) {
  std::string kept;
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = video::NextCodePoint(text, i);
    if (!Accepts(cp)) continue;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    video::AppendUtf8(kept, cp);
    ++count;
  }
  if (kept == text_) return;
  // The argument may be a view into text_ itself, as Backspace passes, so text_ is replaced only
  // after the loop has read it.
  text_ = std::move(kept);
  Show();
  onValueChanged.Invoke(text_);
}

std::optional<int> TextInput::ParseCount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Refuses signs and spaces before parsing, so "+5" gives none.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  auto n = engine::ParseInt32(text);
  if (!n || *n < 1) return std::nullopt;
  return *n;
}

std::optional<int> TextInput::TypedCount() const {
  return ParseCount(text_);
}

void TextInput::Focus() {
  if (!interactable || !isActiveAndEnabled()) return;
  focused_ = true;
  Show();
}

void TextInput::Type(std::string_view utf8) {
  if (focused_) SetText(text_ + std::string(utf8));
}

void TextInput::Backspace() {
  if (!focused_ || text_.empty()) return;
  size_t cut = 0;
  for (size_t i = 0; i < text_.size();) {
    // Ends as the start of the last code point, so a character of several bytes goes whole: "aé"
    // takes three bytes, cut ends at 1 and "a" stays.
    cut = i;
    video::NextCodePoint(text_, i);
  }
  SetText(std::string_view(text_).substr(0, cut));
}

void TextInput::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  Show();
  onEndEdit.Invoke(text_);
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
}

void TextInput::Show() {
  // Typed text is shown as typed, never read as markup.
  if (Text* t = textComponent.Get()) t->text = EscapeRichText(text_) + (focused_ ? "|" : "");
  if (Text* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace ui
