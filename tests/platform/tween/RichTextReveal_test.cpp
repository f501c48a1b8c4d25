#include "platform/tween/RichTextReveal.h"

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tween {
namespace {

// The text with every known tag taken out.
std::string Plain(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (size_t tag = RichTextReveal::TagLength(text, i)) {
      i += tag;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// No known tag is left open at the end of a cut; a closing tag closes the last
// open tag of its name, and one with nothing to close is let be.
bool Balanced(const std::string& text) {
  std::vector<std::string> open;
  for (size_t i = 0; i < text.size();) {
    size_t tag = RichTextReveal::TagLength(text, i);
    if (tag == 0) {
      ++i;
      continue;
    }
    std::string t = Lower(text.substr(i, tag));
    i += tag;
    if (t[1] != '/') {
      open.push_back(t.substr(1, t.find('=') - 1));
      continue;
    }
    std::string name = t.substr(2, t.size() - 3);
    if (open.empty()) continue;
    if (open.back() != name) return false;  // closes across another open tag
    open.pop_back();
  }
  return open.empty();
}

TEST(RichTextRevealTest, CutsAfterVisibleCharactersWithWholeTags) {
  RichTextReveal r("ab<color=#FF0000>cd</color>e");
  ASSERT_EQ(r.visibleCount(), 5u);
  const char* expected[] = {
      "",
      "a",
      "ab",
      "ab<color=#FF0000>c</color>",
      "ab<color=#FF0000>cd</color>",
      "ab<color=#FF0000>cd</color>e",
  };
  for (size_t n = 0; n < std::size(expected); ++n) EXPECT_EQ(r.Prefix(n), expected[n]) << n;
  EXPECT_EQ(r.Prefix(99), r.text());
}

TEST(RichTextRevealTest, TypedTextNeverSplitsATag) {
  const std::string texts[] = {
      "<color=red>Hello</color> <size=40>big <color=#00FF00>green</color></size>!",
      "<COLOR=Yellow>loud</Color> and <Size=12>small</SIZE>",
      "<color=red><size=30>x</size></color>",
      "안녕 <color=#FFD700>용사</color>여",
      "no tags at all",
      "a < b and <b>bold</b> stay text, <color=>empty</color> too",
      "<color=red>never closed",
      "</color>stray closer",
  };
  for (const std::string& text : texts) {
    RichTextReveal r(text);
    std::string plain = Plain(text);
    std::string last;
    for (size_t n = 0; n <= r.visibleCount(); ++n) {
      std::string cut = r.Prefix(n);
      std::string shown = Plain(cut);
      EXPECT_EQ(plain.compare(0, shown.size(), shown), 0) << text << " @" << n << ": " << cut;
      EXPECT_GE(shown.size(), Plain(last).size()) << text << " @" << n;
      if (n < r.visibleCount()) {  // the whole text is given back as it came
        EXPECT_TRUE(Balanced(cut)) << text << " @" << n << ": " << cut;
      }
      last = cut;
    }
    EXPECT_EQ(r.Prefix(r.visibleCount()), text);
  }
}

TEST(RichTextRevealTest, CountsCharactersNotBytes) {
  struct Case {
    const char* text;
    size_t visible;
    size_t cutAt;
    const char* cut;
  } cases[] = {
      {"안녕하세요", 5, 2, "안녕"},
      {"<color=red>한</color>글", 2, 1, "<color=red>한</color>"},
      {"a < b", 5, 3, "a <"},
      {"<b>x</b>", 8, 3, "<b>"},  // tags the widget does not know are text
      {"<size=>x", 8, 7, "<size=>"},
      {"", 0, 0, ""},
  };
  for (const Case& c : cases) {
    RichTextReveal r(c.text);
    EXPECT_EQ(r.visibleCount(), c.visible) << c.text;
    EXPECT_EQ(r.Prefix(c.cutAt), c.cut) << c.text;
  }
}

TEST(RichTextRevealTest, AStrayByteCountsAsOneCharacter) {
  std::string text = "a\xE0z\xFF";  // a broken sequence and a byte that never leads one
  RichTextReveal r(text);
  EXPECT_EQ(r.visibleCount(), 4u);
  EXPECT_EQ(r.Prefix(2), "a\xE0");
}

}  // namespace
}  // namespace tween
