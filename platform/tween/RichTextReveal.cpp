/*
 * Scans the text once in the constructor and records a cut for each visible character: the byte
 * offset where the text may end and the closing tags needed there. Prefix then only looks up a
 * cut. During the scan open_ works as a stack of tag names, from which Closers builds the closing
 * tags.
 */
#include "platform/tween/RichTextReveal.h"

#include <algorithm>
#include <cctype>

namespace tween {
namespace {

// Only the text is lower-cased, so word must be lower case already. The offset must not exceed the
// text's size, or the unsigned subtraction wraps.
bool StartsWithNoCase(const std::string& text, size_t offset, std::string_view word) {
  if (text.size() - offset < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[offset + i])) != word[i]) return false;
  return true;
}

// An opening tag "<name=value>" with a value of at least one character.
size_t OpeningTagLength(const std::string& text, size_t offset, std::string_view head) {
  if (!StartsWithNoCase(text, offset, head)) return 0;
  // Stopping at "<" as well keeps an unfinished tag from swallowing the next one: "<color=<b>" is
  // not a tag.
  size_t end = text.find_first_of("<>", offset + head.size());
  if (end == std::string::npos || text[end] != '>' || end == offset + head.size()) return 0;
  return end + 1 - offset;
}

// Bytes of the UTF-8 sequence that starts with this byte; a stray byte counts alone.
size_t SequenceLength(const std::string& text, size_t offset) {
  auto lead = static_cast<unsigned char>(text[offset]);
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text is shortened to the bytes that are there.
  n = std::min(n, text.size() - offset);
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) return 1;
  return n;
}

constexpr std::string_view kTagNames[] = {"color", "size"};

}  // namespace

size_t RichTextReveal::TagLength(const std::string& text, size_t offset) {
  if (offset >= text.size() || text[offset] != '<') return 0;
  for (std::string_view name : kTagNames) {
    // The match on "</" comes first and ensures that offset + 2 is within the text. The length
    // adds "</" and ">" to the name, so "</size>" is 4 + 3 = 7.
    if (StartsWithNoCase(text, offset, "</") && StartsWithNoCase(text, offset + 2, name) &&
        offset + 2 + name.size() < text.size() && text[offset + 2 + name.size()] == '>')
      return name.size() + 3;
    std::string head = "<" + std::string(name) + "=";
    if (size_t n = OpeningTagLength(text, offset, head)) return n;
  }
  return 0;
}

RichTextReveal::RichTextReveal(std::string text) : text_(std::move(text)) {
  size_t i = 0;
  while (i < text_.size()) {
    size_t tag = TagLength(text_, i);
    if (tag == 0) {
      i += SequenceLength(text_, i);
      // In "<size=9>ab</size>c" the cut after "a" is 9 bytes plus "</size>". The cut after "b"
      // starts as 10 bytes plus "</size>" and becomes 17 bytes with no closers once the closing
      // tag is read.
      ends_.push_back({i, Closers()});
      continue;
    }
    bool closing = text_[i + 1] == '/';
    size_t nameStart = i + (closing ? 2 : 1);
    size_t nameEnd = closing ? i + tag - 1 : text_.find('=', i);
    std::string name = text_.substr(nameStart, nameEnd - nameStart);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    i += tag;
    if (!closing) {
      // No cut is recorded here; the next character's cut ends past this tag and so includes it.
      open_.push_back(name);
      continue;
    }
    CloseTag(name);
    if (!ends_.empty()) ends_.back() = {i, Closers()};  // a closing tag goes with its text
  }
  open_.clear();
}

void RichTextReveal::CloseTag(std::string_view name) {
  // Removes the innermost open tag of that name, even if others were opened after it; a closing
  // tag without a partner changes nothing. next(it).base() is the forward iterator to the element
  // it refers to.
  auto it = std::find(open_.rbegin(), open_.rend(), name);
  if (it != open_.rend()) open_.erase(std::next(it).base());
}

std::string RichTextReveal::Closers() const {
  std::string closers;
  // The last tag opened is closed first, so the closers nest properly.
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) closers += "</" + *it + ">";
  return closers;
}

std::string RichTextReveal::Prefix(size_t visible) const {
  // Tested before zero, so a text with no visible characters comes back whole even for 0. The full
  // text is returned as given, with no closers added.
  if (visible >= ends_.size()) return text_;
  if (visible == 0) return {};
  const Cut& cut = ends_[visible - 1];
  return text_.substr(0, cut.end) + cut.closers;
}

}  // namespace tween
