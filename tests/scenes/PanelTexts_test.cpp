// Every panel built so far, laid out in English and in Korean: every text fits its
// box, and a Korean player sees no English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/video/TextMeasure.h"
#include "tests/scenes/PanelWalk.h"

namespace {

// Every text of every panel is set as the window sets it, in its own box.
TEST(PanelTexts, EveryTextFitsItsBoxInEnglishAndKorean) {
  video::TextMeasure measure;
  if (!measure.ready()) GTEST_SKIP() << "the fonts are not installed (scripts/setup.sh)";
  testing_support::PanelWalk walk;
  for (const char* language : {"English", "Korean"}) {
    walk.Use(language);
    auto shown = walk.Walk();
    EXPECT_GT(shown.size(), 100u) << "the walk reaches the panels";
    for (const auto& s : shown) {
      ui::RectTransform::Rect box = s.widget->rectTransform()->rect();
      std::string kept = s.widget->text;
      s.widget->text = s.text;
      auto extent = measure.Measure(s.widget->Item({0, 0, box.w, box.h}, 1));
      s.widget->text = kept;
      EXPECT_LE(extent.width, box.w + 0.5f)
          << language << ": " << s.where << " is " << box.w << " wide: \"" << s.text << "\"";
      EXPECT_LE(extent.height, box.h + 0.5f)
          << language << ": " << s.where << " is " << box.h << " high: \"" << s.text << "\"";
    }
  }
}

// A Latin letter whatever the process's locale (a byte of UTF-8 never is one).
bool IsLatin(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What a Korean text may hold in Latin letters: names (the game's, the player's and
// account's, a file to run, an address), numbers (Roman ones in item and monster
// names too) and the literals the game fixes.
std::string WithoutWhatMayStayLatin(std::string text) {
  std::vector<std::string> allowed = {testing_support::PanelWalk::kDisplayName,
                                      testing_support::PanelWalk::kUid,
                                      "Quomb RPG",
                                      "Quomb",
                                      "scripts/play.sh",
                                      "UID : ",
                                      "Lv.",
                                      " fps",
                                      "%"};
  for (const auto& address : testing_support::PanelWalk::LegalAddresses())
    allowed.push_back(address);
  for (const auto& address : testing_support::PanelWalk::LinkAddresses())
    allowed.push_back(address);
  for (const auto& a : allowed)
    for (size_t at; (at = text.find(a)) != std::string::npos;) text.erase(at, a.size());
  // Numbers go, and words of Roman numerals.
  std::string out, word;
  auto flush = [&] {
    if (word.find_first_not_of("IVX") != std::string::npos) out += word;
    word.clear();
  };
  for (char c : text) {
    if (IsLatin(c)) {
      word += c;
      continue;
    }
    flush();
    if (c < '0' || c > '9') out += c;
  }
  flush();
  return out;
}

bool HasLatin(const std::string& text) {
  return std::any_of(text.begin(), text.end(), IsLatin);
}

TEST(PanelTexts, AKoreanPlayerSeesNoEnglish) {
  testing_support::PanelWalk walk;
  walk.Use("Korean");
  auto shown = walk.Walk();
  EXPECT_GT(shown.size(), 100u) << "the walk reaches the panels";
  for (const auto& s : shown) {
    std::string visible = WithoutWhatMayStayLatin(ui::StripRichText(s.text));
    EXPECT_FALSE(HasLatin(visible)) << s.where << ": \"" << s.text << "\"";
  }
}

// With no time server the game waits under the network cover, which says so and
// how to play offline.
TEST(PanelTexts, TheNetworkCoverSaysHowToStartALocalTimeServer) {
  testing_support::PanelWalk walk;
  auto* system = core::SystemManager::Instance();
  ui::Text* message = system->object()
                          .FindChild("networkPanel")
                          ->FindChild("Shade")
                          ->FindChild("Message")
                          ->GetComponent<ui::Text>();
  struct Case {
    const char* language;
    const char* server;
  } cases[] = {{"English", "time server cannot be reached"},
               {"Korean", "시간 서버에 연결할 수 없"}};
  for (const auto& c : cases) {
    walk.Use(c.language);
    EXPECT_NE(message->text.find(c.server), std::string::npos)
        << c.language << ": " << message->text;
    EXPECT_NE(message->text.find("scripts/play.sh"), std::string::npos) << c.language;
  }
}

TEST(PanelTexts, TheWalkFindsWhatItLooksFor) {
  // The rules above pass Korean and fail English, literals and keys left untranslated.
  EXPECT_EQ(WithoutWhatMayStayLatin("분노의 유물 IV"), "분노의 유물 ");
  EXPECT_EQ(WithoutWhatMayStayLatin("Lv.60"), "");
  EXPECT_EQ(WithoutWhatMayStayLatin("UID : Q7mR2xTfA9bLc4VnZ0pW8sKe1HyD"), "");
  EXPECT_EQ(WithoutWhatMayStayLatin("Settings"), "Settings");
  EXPECT_EQ(WithoutWhatMayStayLatin("Menu/menu_Settings"), "Menu/menu_Settings");
}

}  // namespace
