/*
 * Splits marked-up text into tokens and turns it into runs with a colour and a size. A single walk
 * decides what counts as a tag, and the tokenizer and the parser are both visitors of it, so they
 * agree on what is shown as written. Tokens are views into the caller's text, which must outlive
 * them, while runs own their strings. A tag left open holds to the end of the text.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace ui {
namespace {

struct NamedColor {
  const char* name;
  uint32_t rgba;
};

// Packed with red in the top byte and alpha in the lowest, the order FromRgba unpacks.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},  {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},     {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},  {"grey", 0x808080ff},
    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},   {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff},    {"navy", 0x000080ff},   {"olive", 0x808000ff},
    {"orange", 0xffa500ff},    {"purple", 0x800080ff}, {"red", 0xff0000ff},
    {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},   {"white", 0xffffffff},
    {"yellow", 0xffff00ff},
}};

engine::Color FromRgba(uint32_t v) {
  auto channel = [&](int shift) { return ((v >> shift) & 0xFF) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter for bytes above 127: a negative char passed to tolower is undefined
  // behaviour.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string_view Unquote(std::string_view v) {
  // Only a matching pair comes off. A lone quote stays in the value, which then fails to parse, so
  // the whole tag shows as text.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

enum class TagName { Color, Size };

// One tag as read: what it is, whether it closes, and for an opening tag its value.
struct Tag {
  TagName name;
  bool closing = false;
  engine::Color color;
  float size = 0;
  bool relative = false;  // size in percent of the enclosing size
};

std::optional<float> ParseSize(std::string_view v, bool& relative) {
  relative = !v.empty() && v.back() == '%';
  if (relative) v.remove_suffix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The number must use up the whole value, so 12px is refused. Writing the test as !(value > 0)
  // also refuses NaN, which from_chars can read.
  if (ec != std::errc() || end != v.data() + v.size() || !(value > 0) || value > 10000)
    return std::nullopt;
  return value;
}

// Reads "<...>" as a known tag; none when it is anything else.
std::optional<Tag> ReadTag(std::string_view raw) {
  // Walk passes at least the two brackets, so the subtraction cannot wrap; an empty body falls
  // through to the missing equals sign.
  std::string_view body = raw.substr(1, raw.size() - 2);
  Tag tag{};
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
    if (EqualsNoCase(body, "color"))
      tag.name = TagName::Color;
    else if (EqualsNoCase(body, "size"))
      tag.name = TagName::Size;
    else
      return std::nullopt;
    return tag;
  }
  size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view name = body.substr(0, eq), value = Unquote(body.substr(eq + 1));
  if (EqualsNoCase(name, "color")) {
    auto c = ParseColorValue(value);
    if (!c) return std::nullopt;
    tag.name = TagName::Color;
    tag.color = *c;
  } else if (EqualsNoCase(name, "size")) {
    auto s = ParseSize(value, tag.relative);
    if (!s) return std::nullopt;
    tag.name = TagName::Size;
    tag.size = *s;
  } else {
    return std::nullopt;
  }
  return tag;
}

constexpr std::array<std::pair<std::string_view, char>, 3> kEscapes{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};

// substr clips at the end of the text, so an escape cut short there simply does not match.
std::optional<char> EscapeAt(std::string_view text, size_t i) {
  for (auto [code, c] : kEscapes)
    if (text.substr(i, code.size()) == code) return c;
  return std::nullopt;
}

size_t EscapeLength(std::string_view text, size_t i) {
  for (auto [code, c] : kEscapes)
    if (text.substr(i, code.size()) == code) return code.size();
  return 0;
}

// Walks the tokens with the tag stacks, so that a closing tag that closes nothing
// reads as text. The visitor gets each token and, for tags, what it does.
template <class Visit>
void Walk(std::string_view text, Visit&& visit) {
  // Open tags counted by name, indexed by the TagName value; a new name needs a larger array.
  int open[2] = {0, 0};
  // Start of the plain text not yet handed on. It moves only past an accepted tag or escape, so
  // refused markup stays part of the text around it.
  size_t plainStart = 0;
  auto flushPlain = [&](size_t end) {
    if (end > plainStart)
      visit(RichToken{RichToken::Kind::Text, text.substr(plainStart, end - plainStart)}, nullptr);
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&' && EscapeAt(text, i)) {
      flushPlain(i);
      size_t n = EscapeLength(text, i);
      visit(RichToken{RichToken::Kind::Escape, text.substr(i, n)}, nullptr);
      i += n;
      plainStart = i;
      continue;
    }
    size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
    // An opening bracket that meets another before its closing one starts no tag. The walk then
    // goes on one character at a time, so a real tag after a stray bracket is still found.
    size_t nextOpen = text[i] == '<' ? text.find('<', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos &&
        (nextOpen == std::string_view::npos || close < nextOpen)) {
      std::string_view raw = text.substr(i, close - i + 1);
      auto tag = ReadTag(raw);
      // Without a tag the reference still has to bind to something, hence open[0]; the test below
      // looks at tag first, so that count is not touched.
      int& depth = tag ? open[static_cast<int>(tag->name)] : open[0];
      // A closing tag needs an open one of its own name. ParseRichText relies on this: its stacks
      // are popped only for what was pushed, and their base entries stay.
      if (tag && (!tag->closing || depth > 0)) {
        flushPlain(i);
        // Names are counted apart, so a colour may close while a size opened inside it is still
        // open.
        depth += tag->closing ? -1 : 1;
        visit(RichToken{RichToken::Kind::Tag, raw}, &*tag);
        i = close + 1;
        plainStart = i;
        continue;
      }
    }
    ++i;
  }
  flushPlain(text.size());
}

}  // namespace

std::optional<engine::Color> ParseColorValue(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits are moved up a byte and made opaque: FF8000 becomes FF8000FF.
    return FromRgba(hex.size() == 6 ? (v << 8) | 0xFF : v);
  }
  for (const NamedColor& n : kNamedColors)
    if (EqualsNoCase(value, n.name)) return FromRgba(n.rgba);
  return std::nullopt;
}

std::vector<RichToken> TokenizeRichText(std::string_view text) {
  std::vector<RichToken> tokens;
  Walk(text, [&](RichToken t, const Tag*) {
    if (t.kind == RichToken::Kind::Text && !tokens.empty() &&
        tokens.back().kind == RichToken::Kind::Text &&
        tokens.back().raw.data() + tokens.back().raw.size() == t.raw.data()) {
      tokens.back().raw =
          std::string_view(tokens.back().raw.data(), tokens.back().raw.size() + t.raw.size());
      return;
    }
    tokens.push_back(t);
  });
  return tokens;
}

std::vector<video::TextRun> ParseRichText(std::string_view text, engine::Color baseColor,
                                          float baseSize) {
  // The base values sit at the bottom of the stacks; the back of each is what the next piece of
  // text takes.
  std::vector<engine::Color> colors{baseColor};
  std::vector<float> sizes{baseSize};
  std::vector<video::TextRun> runs;
  // Equal neighbours join into one run, so an escape in the middle of a word does not split it.
  auto append = [&](std::string_view piece) {
    if (!runs.empty() && runs.back().color == colors.back() && runs.back().size == sizes.back())
      runs.back().text += piece;
    else
      runs.push_back({std::string(piece), colors.back(), sizes.back()});
  };
  Walk(text, [&](RichToken t, const Tag* tag) {
    if (t.kind == RichToken::Kind::Escape) {
      // Walk hands over only escapes it has recognised, so the lookup has a value.
      char c = *EscapeAt(t.raw, 0);
      append(std::string_view(&c, 1));
    } else if (t.kind == RichToken::Kind::Text) {
      append(t.raw);
    } else if (tag->name == TagName::Color) {
      if (tag->closing)
        colors.pop_back();
      else
        colors.push_back(tag->color);
    } else if (tag->closing) {
      sizes.pop_back();
    } else {
      // A percentage applies to the enclosing size, so nested ones multiply: with a base of 20,
      // 150% gives 30 and 50% inside it gives 15.
      sizes.push_back(tag->relative ? sizes.back() * tag->size / 100 : tag->size);
    }
  });
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // The colour and size given here are placeholders, since only the text of the runs is used.
  for (const auto& run : ParseRichText(text, {}, 1)) out += run.text;
  return out;
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input: the ampersand of an escape just written is not escaped again.
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

}  // namespace ui
