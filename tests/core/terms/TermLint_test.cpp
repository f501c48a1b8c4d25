// The content lint of the term table: every key the game can ask for has its row, and
// every row has a text in every language of the table with the same placeholders.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "core/terms/TermRegistry.h"
#include "platform/loc/TermTable.h"
#include "tables/GameContent.h"

namespace {

// Loaded from disk at the first call and then shared. The table is const, so no test can change it
// for the next.
const loc::TermTable& Shipped() {
  static const loc::TermTable table = loc::TermTable::FromFile(tables::TermsFile());
  return table;
}

// The content rows from which the key patterns get their ids, also loaded once.
const core::TermSources& Sources() {
  static const core::TermSources sources = core::TermSources::FromContent();
  return sources;
}

// The placeholders of a text, "{0}" or "{0:#,###}", sorted: a translation may put
// them in another order, never drop, add or change one.
std::multiset<std::string> Placeholders(std::string_view text) {
  // A multiset, so that a placeholder used twice must be used twice in the translation too.
  // Sorting makes "{0} of {1}" equal to "{1}개 중 {0}".
  std::multiset<std::string> found;
  for (size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    // Without a closing brace the rest of the text is taken as the placeholder: "{0 남음" is kept
    // whole and so differs from "{0}".
    if (close == std::string_view::npos) {
      found.insert(std::string(text.substr(open)));
      break;
    }
    // Both braces and the format between them are kept, so "{0:#,###}" and "{0}" count as
    // different.
    found.insert(std::string(text.substr(open, close - open + 1)));
  }
  return found;
}

// What is wrong with the rows of a table, one line each: every row, also one that no
// key pattern expands to, has a text in every language with the same placeholders.
std::vector<std::string> RowFaults(const loc::TermTable& table) {
  std::vector<std::string> faults;
  const auto& languages = table.languages();
  for (const auto& key : table.keys()) {
    // The first language is the yardstick for the others. The keys come from the table itself, so
    // the lookups here have a row to point to.
    const std::string& first = *table.Find(key, 0);
    for (size_t l = 0; l < languages.size(); ++l) {
      const std::string& text = *table.Find(key, l);
      const std::string where = table.origin() + ": \"" + key + "\" in " + languages[l];
      // An empty text is reported as missing only, without a second line about its placeholders.
      if (text.empty())
        faults.push_back(where + " has no text");
      else if (l > 0 && Placeholders(text) != Placeholders(first))
        faults.push_back(where + " has the placeholders " +
                         testing::PrintToString(Placeholders(text)) + ", " + languages[0] + " " +
                         testing::PrintToString(Placeholders(first)));
    }
  }
  return faults;
}

TEST(TermLint, EveryRowHasATextInEveryLanguageWithTheSamePlaceholders) {
  // ADD_FAILURE does not stop the test, so one run lists all the faults.
  for (const auto& fault : RowFaults(Shipped())) ADD_FAILURE() << fault;
}

// Two rows are right and four are wrong: one lost {1}, one lost its number format, one has an
// unclosed brace and one has no Korean text. The last belongs to no key pattern, which shows that
// the check goes by rows and not by patterns.
TEST(TermLint, TheRowCheckFindsMissingAndChangedPlaceholdersInAnyRow) {
  const loc::TermTable table = loc::TermTable::FromText(
      "key,English,Korean\n"
      "Shop/price,\"{0:#,###} coins\",\"{0:#,###} 코인\"\n"
      "Shop/order,{0} of {1},{1}개 중 {0}\n"
      "Shop/dropped,{0} of {1},{0}개\n"
      "Shop/changed,\"{0:#,###} coins\",{0} 코인\n"
      "Shop/unclosed,{0} left,{0 남음\n"
      "Nowhere/unasked,Asked by no pattern,\n",
      "terms.csv");
  // The rows must load without complaint first, so that what is found below comes from the row
  // check and not from the parser.
  ASSERT_TRUE(table.issues().empty()) << table.IssueReport();
  std::string all;
  for (const auto& fault : RowFaults(table)) all += fault + "\n";
  for (const char* key : {"Shop/dropped", "Shop/changed", "Shop/unclosed", "Nowhere/unasked"})
    EXPECT_NE(all.find(std::string("\"") + key + "\" in Korean"), std::string::npos) << key << "\n"
                                                                                     << all;
  // The good rows may not be named for any language, so the search leaves out "in Korean". The
  // quotes keep a key from matching as part of a longer one.
  for (const char* key : {"Shop/price", "Shop/order"})
    EXPECT_EQ(all.find(std::string("\"") + key + "\""), std::string::npos) << key << "\n" << all;
}

TEST(TermLint, TheTableReadsCleanInEnglishAndKorean) {
  EXPECT_TRUE(Shipped().issues().empty()) << Shipped().IssueReport();
  EXPECT_TRUE(Shipped().LanguageIndex("English"));
  EXPECT_TRUE(Shipped().LanguageIndex("Korean"));
}

// Works the other way round from the row check: it starts from what the game can ask for and looks
// for the row.
TEST(TermLint, EveryKeyOfEveryPatternHasATextInEveryLanguage) {
  const auto& table = Shipped();
  for (const auto& pattern : core::TermRegistry::Patterns()) {
    auto keys = pattern.keys(Sources());
    // A pattern with no keys would pass the loop below without checking anything, so it counts as
    // a failure.
    EXPECT_FALSE(keys.empty()) << pattern.pattern << " expands to no key";
    for (const auto& key : keys) {
      if (!table.Has(key)) {
        ADD_FAILURE() << "content/terms.csv has no row \"" << key << "\" (" << pattern.pattern
                      << ", from " << pattern.source << ")";
        // Find is dereferenced below, so a key without a row has to be left here.
        continue;
      }
      for (size_t l = 0; l < table.languages().size(); ++l)
        if (table.Find(key, l)->empty())
          ADD_FAILURE() << "content/terms.csv: \"" << key << "\" has no " << table.languages()[l]
                        << " text";
    }
  }
}

// Adding or removing a getter means changing the count here. The set has the same size as the list
// only if no key occurs twice.
TEST(TermLint, FixedTermsAreTheListedGettersEachOnce) {
  auto keys = core::LocTerms::AllKeys();
  EXPECT_EQ(keys.size(), 127u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(keys.front(), "Achieve/achieve_Text_0");
  EXPECT_EQ(keys.back(), "banned_Text");
}

TEST(TermLint, SkillNamesCoverEverySlotThatCanBePlayed) {
  // Row ids are 1000 + 1000 * slot + index for the three slots.
  std::set<int> slots;
  // Whole division drops the index: 1003 gives slot 0, 2003 gives slot 1 and 3007 gives slot 2.
  for (const auto& row : Sources().skill) slots.insert(row.id / 1000 - 1);
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
}

// Numbers are filled with zeros to a least width, five digits for maps and monsters and four for
// items; longer ones such as 1011000 are kept whole. A minus sign does not count towards the
// width.
TEST(TermKeys, PadAndJoinAsTheGameAsks) {
  EXPECT_EQ(core::TermKeys::Map(101), "Map/map_00101");
  EXPECT_EQ(core::TermKeys::Map(10000), "Map/map_10000");
  EXPECT_EQ(core::TermKeys::Monster(11), "Monster/monster_00011");
  EXPECT_EQ(core::TermKeys::ItemName(42), "Item/item_0042_Name");
  EXPECT_EQ(core::TermKeys::ItemDesc(1011000), "Item/item_1011000_Desc");
  EXPECT_EQ(core::TermKeys::Skill(1000), "Skill/skill_1000");
  EXPECT_EQ(core::TermKeys::Message("etc_EntranceLv"), "Message/message_etc_EntranceLv");
  EXPECT_EQ(core::TermKeys::Info("welcome"), "Info/info_welcome");
  EXPECT_EQ(core::TermKeys::Tip(3), "Tip/tip_3");
  EXPECT_EQ(core::TermKeys::Padded(-7, 3), "-007");
  // Quest and achievement ids split into their hundred and a two-digit rest: 207 becomes 200 and
  // 07, 199 becomes 100 and 99, and 200 becomes 200 and 00.
  EXPECT_EQ(core::TermKeys::QuestTitle(101), "Quest/quest_100_01");
  EXPECT_EQ(core::TermKeys::QuestTitle(207), "Quest/quest_200_07");
  EXPECT_EQ(core::TermKeys::AchieveTitle(107), "Achieve/achieve_100_07");
  EXPECT_EQ(core::TermKeys::AchieveTitle(199), "Achieve/achieve_100_99");
  EXPECT_EQ(core::TermKeys::AchieveTitle(200), "Achieve/achieve_200_00");
}

}  // namespace
