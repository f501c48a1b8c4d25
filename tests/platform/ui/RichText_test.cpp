/*
 * Checks how text with colour and size tags is split into runs, each with its own text, colour and
 * size. A table of cases drives the parser; further tests cover escaping and stripping, the
 * tokens, colour values on their own, and the draw item a Text makes from its runs. Markup that is
 * not understood is expected to stay in the text as written, so a mistake shows up on screen
 * instead of swallowing words.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using video::TextRun;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kGold{1, 215 / 255.0f, 0, 1};

// The name also becomes part of the test's name, so it must be unique and made of letters and
// digits only.
struct Case {
  const char* name;
  std::string text;
  std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesRuns) {
  const Case& c = GetParam();
  // White and 20 are the base that untagged text gets and that percent sizes refer to: 150% gives
  // 30.
  auto runs = ui::ParseRichText(c.text, kWhite, 20);
  // Stops the test on a wrong count, since the loop below reads both lists by the same index.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
    EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3) << c.text << " run " << i;
    EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3) << c.text << " run " << i;
    EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-3) << c.text << " run " << i;
    EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3) << c.text << " run " << i;
    EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << c.text << " run " << i;
  }
}

// Closing a tag brings back what held before it: in the nested case the size returns from 40 to 20
// while red stays. An opening tag with a bad value opens nothing, so its closing tag stays in the
// text too. Text that is left as it stands joins its neighbours in one run, and an escaped bracket
// becomes a plain character that never starts a tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        Case{"Plain", "Lv.5 Slime", {{"Lv.5 Slime", kWhite, 20}}},
        Case{"HexColour",
             "a<color=#FFD700>b</color>c",
             {{"a", kWhite, 20}, {"b", kGold, 20}, {"c", kWhite, 20}}},
        Case{"HexWithAlpha", "<color=#FF000080>x</color>", {{"x", {1, 0, 0, 128 / 255.0f}, 20}}},
        Case{"NamesInAnyCase",
             "<COLOR=Red>a</Color><color=YELLOW>b</COLOR>",
             {{"a", kRed, 20}, {"b", kYellow, 20}}},
        Case{"LowerHex", "<color=#ffd700>g</color>", {{"g", kGold, 20}}},
        Case{"Nested",
             "<color=red>a<size=40>b<color=yellow>c</color>d</size>e</color>f",
             {{"a", kRed, 20},
              {"b", kRed, 40},
              {"c", kYellow, 40},
              {"d", kRed, 40},
              {"e", kRed, 20},
              {"f", kWhite, 20}}},
        Case{"SizeInPercent", "<size=150%>big</size>", {{"big", kWhite, 30}}},
        Case{"QuotedValue", "<color=\"red\">q</color>", {{"q", kRed, 20}}},
        Case{"UnclosedRunsToTheEnd", "<color=red>to the end", {{"to the end", kRed, 20}}},
        Case{"UnknownTagsStay", "<b>bold</b> <sprite=3>", {{"<b>bold</b> <sprite=3>", kWhite, 20}}},
        Case{"BadValuesStay",
             "<color=reddish>x</color> <size=big>y",
             {{"<color=reddish>x</color> <size=big>y", kWhite, 20}}},
        Case{"CloseWithoutOpenStays", "a</color>b</size>", {{"a</color>b</size>", kWhite, 20}}},
        Case{"ShortHexStays", "<color=#FFF>x", {{"<color=#FFF>x", kWhite, 20}}},
        Case{"LoneBrackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", kWhite, 20}}},
        Case{"Escapes", "&lt;color=red&gt; &amp; &foo;", {{"<color=red> & &foo;", kWhite, 20}}},
        Case{"Korean",
             "<color=red>안녕</color>하세요",
             {{"안녕", kRed, 20}, {"하세요", kWhite, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside text is put between colour tags, and exactly two runs must come back: the label in white
// and the text in green. Unescaped, the first sample would bring a colour tag of its own. The
// second shows that the ampersand needs escaping as well, or its &lt; would turn into a bracket.
TEST(RichText, EscapedOutsideTextShowsExactlyAsWritten) {
  for (std::string outside :
       {"<color=red>Hacker</color>", "a&lt;b", "<size=500>", "Tom & Jerry >"}) {
    std::string shown = "Name: <color=#00FF00>" + ui::EscapeRichText(outside) + "</color>";
    auto runs = ui::ParseRichText(shown, kWhite, 20);
    ASSERT_EQ(runs.size(), 2u) << outside;
    EXPECT_EQ(runs[1].text, outside);
    EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 1}));
    // Stripping removes the tags and also undoes the escapes, so the plain text matches the input.
    EXPECT_EQ(ui::StripRichText(shown), "Name: " + outside);
  }
}

TEST(RichText, TokensKeepTagsAndEscapesWhole) {
  auto tokens = ui::TokenizeRichText("a<color=red>bc&lt;</color><b>d");
  using K = ui::RichToken::Kind;
  // Kinds and raw text are gathered in pairs so that one comparison covers order, count and
  // content. The raw text keeps an escape as written, not as the character it stands for.
  std::vector<std::pair<K, std::string>> got;
  for (auto& t : tokens) got.emplace_back(t.kind, std::string(t.raw));
  // The unknown tag <b> is no tag token: it counts as text and joins the d after it.
  std::vector<std::pair<K, std::string>> want{{K::Text, "a"},       {K::Tag, "<color=red>"},
                                              {K::Text, "bc"},      {K::Escape, "&lt;"},
                                              {K::Tag, "</color>"}, {K::Text, "<b>d"}};
  EXPECT_EQ(got, want);
}

TEST(RichText, ColourValues) {
  EXPECT_EQ(ui::ParseColorValue("#0090EC"), (Color{0, 0x90 / 255.0f, 0xEC / 255.0f, 1}));
  EXPECT_EQ(ui::ParseColorValue("White"), kWhite);
  // Refused for a digit that is not hexadecimal, and below for seven digits, which is neither six
  // nor eight, and for no digits at all.
  EXPECT_FALSE(ui::ParseColorValue("#12345G"));
  EXPECT_FALSE(ui::ParseColorValue("#1234567"));
  EXPECT_FALSE(ui::ParseColorValue(""));
  EXPECT_FALSE(ui::ParseColorValue("#"));
}

// A tag's colour stands as written on a text of any colour; the text's opacity and tint
// still cover every run.
TEST(RichTextInAText, ATagShowsItsOwnColourOverTheTextsColour) {
  ui::Text text;
  text.text = "a<color=#FF0000>b</color>";
  text.color = {0.5f, 0.5f, 0.5f, 0.8f};
  text.tint = {1, 1, 1, 0.5f};
  // The colour is split in two. The runs carry the text's own colour at full opacity, or the tag's
  // colour, while the item carries what applies to the whole text: the tint, with opacity 0.8 *
  // 0.5 = 0.4.
  video::DrawItem item = text.Item({0, 0, 100, 20}, 1);
  ASSERT_EQ(item.runs.size(), 2u);
  EXPECT_EQ(item.runs[0].color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(item.runs[1].color, kRed);
  EXPECT_EQ(item.color, (Color{1, 1, 1, 0.4f}));
}

}  // namespace
