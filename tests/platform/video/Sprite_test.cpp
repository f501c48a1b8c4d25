/*
 * Checks the text side of drawing: the label shown in place of a picture, UTF-8 decoding of sound
 * and broken bytes, and the rounding of font sizes.
 */
#include "platform/video/Sprite.h"

#include <gtest/gtest.h>

#include "platform/video/TextRenderer.h"
#include "platform/video/Utf8.h"

namespace {

TEST(Sprite, PlaceholderLabelIsShortAndFromThePathUnlessGiven) {
  struct Case {
    const char* path;
    const char* label;
    const char* shown;
  };
  // Without a label the last path part is cut to eight code points, not bytes: "Mushroom_King"
  // gives "Mushroom".
  for (Case c : {Case{"Item/1000001", "", "1000001"}, Case{"Monster/Mushroom_King", "", "Mushroom"},
                 Case{"Plain", "", "Plain"}, Case{"Item/1000001", "T3", "T3"},
                 Case{"Npc/상점주인아저씨입니다", "", "상점주인아저씨입"}, Case{"", "", ""}}) {
    video::Sprite s = video::Sprite::FromPath(c.path);
    s.label = c.label;
    EXPECT_EQ(s.PlaceholderLabel(), c.shown) << c.path;
  }
}

TEST(Utf8, BrokenBytesReadAsReplacementAndNeverStop) {
  std::string text = "a\xC3\xA9\xFF\xE2\x82";  // a, e-acute, a stray byte, a cut-off sequence
  std::vector<char32_t> cps;
  // NextCodePoint moves i itself, so the loop ends only if broken bytes advance it too; the
  // cut-off pair E2 82 gives two replacements.
  for (size_t i = 0; i < text.size();) cps.push_back(video::NextCodePoint(text, i));
  EXPECT_EQ(cps, (std::vector<char32_t>{'a', 0xE9, 0xFFFD, 0xFFFD, 0xFFFD}));
  std::string out;
  for (char32_t cp : {U'한', U'a', U'\U0001F600'}) video::AppendUtf8(out, cp);
  EXPECT_EQ(out, "한a\xF0\x9F\x98\x80");
  EXPECT_EQ(video::CodePointCount(out), 3u);
  EXPECT_EQ(video::FirstCodePoints(out, 1), "한");
}

TEST(TextRenderer, RenderSizesComeInFewSteps) {
  EXPECT_EQ(video::TextRenderer::RenderSize(13.4f), 13);
  EXPECT_EQ(video::TextRenderer::RenderSize(31), 30);
  EXPECT_EQ(video::TextRenderer::RenderSize(71), 68);
  EXPECT_EQ(video::TextRenderer::RenderSize(150), 144);
  // Sizes outside the range go to its ends, 4 and 160.
  EXPECT_EQ(video::TextRenderer::RenderSize(1), 4);
  EXPECT_EQ(video::TextRenderer::RenderSize(5000), 160);
}

}  // namespace
