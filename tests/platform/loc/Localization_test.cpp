/*
 * Checks translation from CSV text up to a label on an object. The TermTable tests parse the small
 * table below or a broken one and look at the keys, texts and reported issues. The Localization
 * tests build a Manager, whose component in a headless world holds that table, and switch
 * languages to see which text or fallback comes back. The last test puts a text and a term on one
 * object and steps the world, because that is when the label takes up its term or a new language.
 */
#include "platform/loc/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/HeadlessRunner.h"
#include "platform/loc/LocalizedText.h"
#include "platform/loc/TermTable.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/ui/Text.h"

namespace {

// The last row ends in a comma, so its Korean cell is there but empty: that is a fallback case,
// not a row with too few cells. The quotes around the tip keep its comma inside one cell.
constexpr const char* kTable =
    "key,English,Korean\n"
    "Map/map_00101,Sunny Meadow 1,햇살 초원 1\n"
    "Tip/tip_0,\"Hold up, then go\",위쪽을 누르세요\n"
    "Only/english,Only English,\n";

std::shared_ptr<const loc::TermTable> Table(const char* text = kTable) {
  return std::make_shared<const loc::TermTable>(loc::TermTable::FromText(text, "test.csv"));
}

TEST(TermTable, ReadsLanguagesKeysAndQuotedTexts) {
  auto table = Table();
  EXPECT_TRUE(table->issues().empty()) << table->IssueReport();
  EXPECT_EQ(table->languages(), (std::vector<std::string>{"English", "Korean"}));
  EXPECT_EQ(table->keys().size(), 3u);
  ASSERT_NE(table->Find("Tip/tip_0", 0), nullptr);
  EXPECT_EQ(*table->Find("Tip/tip_0", 0), "Hold up, then go");
  EXPECT_EQ(*table->Find("Map/map_00101", 1), "햇살 초원 1");
  EXPECT_EQ(table->Find("Missing/key", 0), nullptr);
}

TEST(TermTable, BadRowsAreReportedAndLeftOutTheRestStays) {
  auto table = Table(
      "key,English,Korean\n"
      "a,A,가\n"
      "a,again,또\n"
      "b,too few\n"
      ",no key,열쇠 없음\n"
      "c,\"open,열림\n"
      "d,D,다\n");
  EXPECT_EQ(table->keys(), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(*table->Find("a", 0), "A");
  ASSERT_EQ(table->issues().size(), 4u);
  std::string report = table->IssueReport();
  EXPECT_NE(report.find("test.csv:3:1: the key \"a\" is there already"), std::string::npos);
  EXPECT_NE(report.find("test.csv:4:"), std::string::npos);
  EXPECT_NE(report.find("test.csv:5:1: the key is empty"), std::string::npos);
  EXPECT_NE(report.find("test.csv:6:1: the quote"), std::string::npos);
}

TEST(TermTable, WrongHeaderAndMissingFileGiveAnEmptyTable) {
  EXPECT_TRUE(Table("id,English\na,b\n")->keys().empty());
  EXPECT_FALSE(Table("id,English\na,b\n")->issues().empty());
  auto missing = loc::TermTable::FromFile("/nonexistent/terms.csv");
  EXPECT_TRUE(missing.keys().empty());
  EXPECT_EQ(missing.issues().size(), 1u);
}

// The runner is a member so that the world holding the component lives as long as the raw pointer
// to it.
struct Manager {
  engine::HeadlessRunner runner;
  loc::Localization* loc = nullptr;
  Manager() {
    loc = runner.world().CreateObject("Loc")->AddComponent<loc::Localization>();
    loc->SetTable(Table());
  }
};

TEST(Localization, GivesTheCurrentLanguageAndFallsBack) {
  Manager m;
  EXPECT_EQ(m.loc->currentLanguage(), "English");
  EXPECT_EQ(m.loc->Get("Map/map_00101"), "Sunny Meadow 1");
  m.loc->SetLanguage("Korean");
  EXPECT_EQ(m.loc->currentLanguage(), "Korean");
  EXPECT_EQ(m.loc->Get("Map/map_00101"), "햇살 초원 1");
  // No Korean text: the English one.
  EXPECT_EQ(m.loc->Get("Only/english"), "Only English");
  // A missing key shows itself.
  EXPECT_EQ(m.loc->Get("Map/map_99999"), "Map/map_99999");
  // A language the table lacks is shown in English.
  m.loc->SetLanguage("Japanese");
  EXPECT_EQ(m.loc->currentLanguage(), "English");
  EXPECT_EQ(m.loc->Get("Map/map_00101"), "Sunny Meadow 1");
}

TEST(Localization, TranslateFindsTheManagerOrGivesTheKey) {
  {
    // The inner scope ends this runner before the Manager makes its own, so the first lookup has
    // no manager to find.
    engine::HeadlessRunner bare;
    EXPECT_EQ(loc::Localization::Translate("Tip/tip_0"), "Tip/tip_0");
  }
  Manager m;
  EXPECT_EQ(loc::Localization::Translate("Tip/tip_0"), "Hold up, then go");
}

TEST(Localization, SystemLanguageComesFromTheDevice) {
  Manager m;
  auto system = std::make_shared<services::NullDeviceSystem>();
  services::Device device(system);
  system->SetEnvironment("LANGUAGE", "ko_KR.UTF-8");
  m.loc->UseSystemLanguage(device);
  EXPECT_EQ(m.loc->currentLanguage(), "Korean");
  // The language is Korean at this point, so getting English shows that an unknown system language
  // replaces the earlier choice instead of leaving it.
  system->SetEnvironment("LANGUAGE", "fr_FR.UTF-8");
  m.loc->UseSystemLanguage(device);
  EXPECT_EQ(m.loc->currentLanguage(), "English");
}

TEST(LocalizedText, ShowsItsTermAndFollowsTheLanguage) {
  Manager m;
  engine::Object* label = m.runner.world().CreateObject("Label");
  auto* text = label->AddComponent<ui::Text>();
  auto* term = label->AddComponent<loc::LocalizedText>();
  term->term = "Map/map_00101";
  m.runner.Step(1);
  EXPECT_EQ(text->text, "Sunny Meadow 1");
  m.loc->SetLanguage("Korean");
  m.runner.Step(1);
  EXPECT_EQ(text->text, "햇살 초원 1");
  term->SetTerm("Missing/term");
  // No step comes before this check: SetTerm has to change the text within the call, unlike a
  // change of language.
  EXPECT_EQ(text->text, "Missing/term");
}

}  // namespace
