// The item panel's texts in English from the shipped terms: the stat block with its
// quality and enchant parts, the other stats and the upgrade options, the name, type
// and price lines, and a record without a table row.
#include "items/inventory/ItemTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loc/TermTable.h"
#include "tables/GameContent.h"
#include "tables/RowRecords.h"
#include "tests/support/GameWorld.h"

namespace {

using items::ItemTexts;
using tables::EquipmentInfo;
using tables::EquipmentTable;

// Replaces the world's term table with the shipped one, so the expected strings can be written in
// English. ItemTexts is called through static functions that take no table, so each test builds
// one of these first.
struct Texts : testing_support::GameWorld {
  Texts() {
    loc->SetTable(
        std::make_shared<const loc::TermTable>(loc::TermTable::FromFile(tables::TermsFile())));
  }
};

// A row with only the attack set among its stats. The stats left at zero print no line, which lets
// a test expect a single one.
EquipmentTable Row(int attack, int up) {
  EquipmentTable row;
  row.id = 1011000;
  row.tier = 3;
  row.up = up;
  row.attack = attack;
  row.price = 583;
  return row;
}

// Random comes before enchant here, but after it in the record's constructor. The constructor does
// not link the table row, so that is done afterwards with a copy of the given one; without the
// link the stat block would be empty.
std::shared_ptr<EquipmentInfo> Item(const EquipmentTable& row, int random, int enchant,
                                    int upgrade = 0,
                                    std::vector<tables::EquipmentOption> options = {}) {
  auto item = std::make_shared<EquipmentInfo>(row.id, "uid", 0, enchant, upgrade, 0, random,
                                              std::move(options));
  item->itemDB = std::make_shared<const EquipmentTable>(row);
  return item;
}

// The value in front is the total, and the parentheses hold the base and its parts. Quality is a
// percentage of the base and enchant is level x step: for 100 with quality 10 and level 2 of step
// 4 that is 100 + 10 + 8 = 118. For a base of 5, quality 5 is worth 0.25 and is cut to 0, yet the
// part is shown because the quality itself is not zero.
TEST(ItemTexts, AMainStatShowsItsQualityAndEnchantPartsInParentheses) {
  Texts t;
  struct Case {
    const char* what;
    int attack, up, random, enchant;
    const char* line;
  } cases[] = {
      {"quality -5", 100, 4, -5, 0, "Attack 95 (100 <color=orange>-5</color>)\n"},
      {"enchant 3 of step 4", 100, 4, 0, 3, "Attack 112 (100 <color=green>+12</color>)\n"},
      {"neither: no parenthesis", 100, 4, 0, 0, "Attack 100\n"},
      {"both", 100, 4, 10, 2,
       "Attack 118 (100 <color=orange>+10</color> <color=green>+8</color>)\n"},
      {"a quality too small to change the value still shows", 5, 4, 5, 0,
       "Attack 5 (5 <color=orange>+0</color>)\n"},
  };
  for (const auto& c : cases) {
    auto item = Item(Row(c.attack, c.up), c.random, c.enchant);
    // The added line break is the empty line that closes the stats even when no options follow.
    EXPECT_EQ(ItemTexts::Stats(*item), std::string(c.line) + "\n") << c.what;
  }
}

// The attack of 0 gives no line. The speed of the row and the speed option stay on separate lines
// and are not added together.
TEST(ItemTexts, TheStatBlockListsEveryStatOfTheRowThenTheOptions) {
  Texts t;
  EquipmentTable row = Row(0, 8);
  row.defense = 40;
  row.hitRate = 12;
  row.hp = 80;
  row.mp = 5;
  row.speed = 2;
  row.drop = 3;
  auto item = Item(row, 0, 0, 2, {{1, 1}, {8, 4}, {10, 2}});
  EXPECT_EQ(ItemTexts::Stats(*item),
            "Defense 40\nAccuracy 12\nHP 80\nMP 5\nSpeed 2%\nDrop rate 3%\n\n"
            "<color=#CC66FF>Upgrade</color>\n"
            // Option 1 at grade 2 of step 8: trunc(2 x 2 x 2 / (2 - 1 + 2)) = 2.
            "Attack 2\nSpeed 4%\nEvasion 2%");
  // Without options the Upgrade heading goes too, although the item still has grade 2.
  item->option.clear();
  EXPECT_EQ(ItemTexts::Stats(*item),
            "Defense 40\nAccuracy 12\nHP 80\nMP 5\nSpeed 2%\nDrop rate 3%\n\n");
}

TEST(ItemTexts, NameTypeAndPriceLines) {
  Texts t;
  auto sword = Item(Row(100, 4), 0, 7, 3);
  EXPECT_EQ(ItemTexts::Name(1011000, sword->enchant), "Wooden Sword +7");
  EXPECT_EQ(ItemTexts::Name(1011000), "Wooden Sword");
  // The tier comes from the row and the word Unique from the upgrade grade of 3; the enchant level
  // of 7 appears in the name only.
  EXPECT_EQ(ItemTexts::Type(*sword), "Weapon\nTier 3\nUpgrade Unique");
  EXPECT_EQ(ItemTexts::Price(*sword), "583");

  tables::ConsumeInfo potion(2010000, "uid", 3);
  potion.itemDB = std::make_shared<const tables::ConsumeTable>(2010000, 150, 2);
  EXPECT_EQ(ItemTexts::Type(potion), "Consumable\nRestores HP: 150");
  tables::ConsumeInfo scroll(2030000, "uid", 3);
  scroll.itemDB = std::make_shared<const tables::ConsumeTable>(2030000, 0, 20);
  // This row restores nothing, so the sentence about the town takes the place of the HP line.
  EXPECT_EQ(ItemTexts::Type(scroll), "Consumable\nTakes you back to the town of this region.");
  tables::EtcInfo stone(3013000, "uid", 3);
  // Only the first nine characters are compared, which is the word Material and its line break;
  // the text after them is left open.
  EXPECT_EQ(ItemTexts::Type(stone).substr(0, 9), "Material\n");
}

// A saved id the tables lack: no stats, no price, and nothing read from a row.
TEST(ItemTexts, ARecordWithoutATableRowShowsNoStatsAndNoPrice) {
  Texts t;
  // Quality, enchant, grade and an option are all set, yet the stat block stays empty because the
  // row is missing. The word Weapon still appears, so it is taken from the id, and the tier falls
  // back to 0.
  EquipmentInfo item(1019999, "uid", 0, 5, 2, 0, -3, {{1, 1}});
  EXPECT_EQ(ItemTexts::Stats(item), "");
  EXPECT_EQ(ItemTexts::Price(item), "");
  EXPECT_EQ(ItemTexts::Type(item).substr(0, 14), "Weapon\nTier 0\n");
  tables::ConsumeInfo potion(2010000, "uid", 3);  // its row not linked
  EXPECT_EQ(ItemTexts::Price(potion), "");
  EXPECT_EQ(ItemTexts::Type(potion), "Consumable\nRestores HP:") << "no amount";
}

}  // namespace
