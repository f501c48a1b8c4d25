#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tween {

// Cuts a rich text after a number of its visible characters without ever
// splitting a tag or a UTF-8 sequence. The tags it knows are the text widget's
// colour and size tags (<color=...>, </color>, <size=...>, </size>, any case);
// anything else that starts with "<" is visible text. An opening tag goes out with
// the first character after it, a closing tag with the character before it, and
// tags still open at the cut are closed at its end, so every cut is balanced.
class RichTextReveal {
 public:
  explicit RichTextReveal(std::string text);

  const std::string& text() const { return text_; }
  size_t visibleCount() const { return ends_.size(); }
  // The first `visible` characters with their tags; the whole text from visibleCount on.
  std::string Prefix(size_t visible) const;

  // The length of the tag at offset, or 0 when no tag starts there.
  static size_t TagLength(const std::string& text, size_t offset);

 private:
  struct Cut {
    size_t end;           // bytes of the text kept
    std::string closers;  // closing tags of the tags still open there
  };

  void CloseTag(std::string_view name);
  std::string Closers() const;

  std::string text_;
  std::vector<Cut> ends_;          // ends_[k]: the cut after k + 1 characters
  std::vector<std::string> open_;  // while scanning: names of the open tags
};

}  // namespace tween
