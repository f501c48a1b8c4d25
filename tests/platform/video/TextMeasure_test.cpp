#include "platform/video/TextMeasure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

video::DrawItem TextItem(std::string text, float width, bool wrap) {
  video::DrawItem item;
  item.kind = video::DrawKind::Text;
  item.rect = {0, 0, width, 400};
  item.runs.push_back({std::move(text), {1, 1, 1, 1}, 20});
  item.style.wrap = wrap;
  return item;
}

// A word longer than a whole line (an address to type in by hand, a name) is broken
// where it must be, Latin and Korean alike; words that fit still break at spaces.
TEST(TextMeasure, AWrappedWordLongerThanItsLineIsBrokenToFit) {
  video::TextMeasure measure;
  if (!measure.ready()) GTEST_SKIP() << "the fonts are not installed (scripts/setup.sh)";
  for (const char* word : {"file:///home/player/games/quomb-rpg/content/legal/privacy_kor.html",
                           "가나다라마바사아자차카타파하가나다라마바사아자차카타파하"}) {
    auto line = measure.Measure(TextItem(word, 200, false));
    auto broken = measure.Measure(TextItem(word, 200, true));
    ASSERT_GT(line.width, 400) << word;
    EXPECT_LE(broken.width, 200.5f) << word;
    EXPECT_GE(broken.height, 3 * line.height) << word << ": on three lines at least";
  }
  auto words = measure.Measure(TextItem("two words", 200, true));
  auto together = measure.Measure(TextItem("two words", 200, false));
  EXPECT_EQ(words.height, together.height) << "fits one line";
  EXPECT_EQ(words.width, together.width);
}

}  // namespace
