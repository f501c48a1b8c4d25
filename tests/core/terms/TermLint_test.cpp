// The content lint of the term table: every key the game can ask for has its row,
// with a text in every language of the table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "core/terms/TermRegistry.h"
#include "platform/loc/TermTable.h"
#include "tables/GameContent.h"

namespace {

const loc::TermTable& Shipped() {
  static const loc::TermTable table = loc::TermTable::FromFile(tables::TermsFile());
  return table;
}

const core::TermSources& Sources() {
  static const core::TermSources sources = core::TermSources::FromContent();
  return sources;
}

TEST(TermLint, TheTableReadsCleanInEnglishAndKorean) {
  EXPECT_TRUE(Shipped().issues().empty()) << Shipped().IssueReport();
  EXPECT_TRUE(Shipped().LanguageIndex("English"));
  EXPECT_TRUE(Shipped().LanguageIndex("Korean"));
}

TEST(TermLint, EveryKeyOfEveryPatternHasATextInEveryLanguage) {
  const auto& table = Shipped();
  for (const auto& pattern : core::TermRegistry::Patterns()) {
    auto keys = pattern.keys(Sources());
    EXPECT_FALSE(keys.empty()) << pattern.pattern << " expands to no key";
    for (const auto& key : keys) {
      if (!table.Has(key)) {
        ADD_FAILURE() << "content/terms.csv has no row \"" << key << "\" (" << pattern.pattern
                      << ", from " << pattern.source << ")";
        continue;
      }
      for (size_t l = 0; l < table.languages().size(); ++l)
        if (table.Find(key, l)->empty())
          ADD_FAILURE() << "content/terms.csv: \"" << key << "\" has no " << table.languages()[l]
                        << " text";
    }
  }
}

TEST(TermLint, FixedTermsAreTheListedGettersEachOnce) {
  auto keys = core::LocTerms::AllKeys();
  EXPECT_EQ(keys.size(), 104u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(keys.front(), "Achieve/achieve_Text_0");
  EXPECT_EQ(keys.back(), "banned_Text");
}

TEST(TermLint, SkillNamesCoverEverySlotThatCanBePlayed) {
  // Row ids are 1000 + 1000 * slot + index for the three slots.
  std::set<int> slots;
  for (const auto& row : Sources().skill) slots.insert(row.id / 1000 - 1);
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
}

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
  EXPECT_EQ(core::TermKeys::QuestTitle(101), "Quest/quest_100_01");
  EXPECT_EQ(core::TermKeys::QuestTitle(207), "Quest/quest_200_07");
  EXPECT_EQ(core::TermKeys::AchieveTitle(107), "Achieve/achieve_100_07");
  EXPECT_EQ(core::TermKeys::AchieveTitle(199), "Achieve/achieve_100_99");
  EXPECT_EQ(core::TermKeys::AchieveTitle(200), "Achieve/achieve_200_00");
}

}  // namespace
