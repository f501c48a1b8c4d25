// The skill enchant: the row and the skill id from the pressed row's name and the
// slot, the books of each band, the refusals in their order, the cap at stored level
// 24 and two confirms in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "tests/items/growth/GrowthRig.h"

namespace {

using items::SkillEnchant;
using testing_support::ClaimRig;
using testing_support::GrowthRig;

// A skill without a record counts as level 0, so a skill never enchanted and one stored at 0 read
// the same.
int StoredLevel(GrowthRig& g, int index) {
  for (const auto& s : g.db->slot->skill)
    if (s.id == index) return s.level;
  return 0;
}

// Every record with this index goes before the new one is added, so no duplicate can hide the new
// level from StoredLevel, which stops at the first match. Level 0 is set by leaving the record
// out.
void SetStored(GrowthRig& g, int index, int level) {
  g.db->slot->skill.erase(std::remove_if(g.db->slot->skill.begin(), g.db->slot->skill.end(),
                                         [&](const tables::SkillList& s) { return s.id == index; }),
                          g.db->slot->skill.end());
  if (level > 0) g.db->slot->skill.emplace_back(index, level);
}

// The purse and the books hold exactly the price of the first level, 1,000 coins and one book, so
// both must end at 0. The record is stored under the row digit 2, while the log names the full
// skill id 1002.
TEST(SkillEnchant, TheFirstEnchantMakesStoredLevelOneForTheFirstBooks) {
  GrowthRig g;
  g.db->coin = 1000;
  g.Give(3040000, 1);
  int reopened = 0;
  g.skill->panel.reopen = [&] { ++reopened; };
  g.skill->Select("Skill_2");
  EXPECT_TRUE(g.skill->confirmPanel->activeSelf());
  EXPECT_EQ(g.skill->skillEnchant->text, "1");
  EXPECT_EQ(g.skill->skillPrice->text, "1,000");
  EXPECT_EQ(g.skill->skillBookImage->sprite.path, "Book0");
  g.skill->Enchant();
  EXPECT_EQ(StoredLevel(g, 2), 1);
  EXPECT_EQ(g.db->coin, 0);
  EXPECT_EQ(g.Pieces(3040000), 0);
  EXPECT_EQ(g.guides, std::vector<int>{3});
  EXPECT_EQ(reopened, 1);
  EXPECT_FALSE(g.skill->confirmPanel->activeSelf());
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("success_Enchant")});
  const auto* logged = g.Last("skill");
  ASSERT_NE(logged, nullptr);
  EXPECT_EQ(GrowthRig::IntOf(*logged, "skill"), 1002);
  EXPECT_EQ(GrowthRig::IntOf(*logged, "after"), 1);
  // The spending event is the last one sent, after the skill's own log entry.
  EXPECT_EQ(g.backend->events.back().name, services::analytics::kEventSpendVirtualCurrency);
}

// The level being reached picks the book and is also the number of books spent. From stored 9 the
// try makes level 10 and takes 10 of the first book, leaving 90; from stored 10 it makes level 11
// and takes 11 of the second. The cases sit on both sides of each change of band, at 10 to 11 and
// 20 to 21.
TEST(SkillEnchant, EachBandOfLevelsSpendsItsOwnBooks) {
  struct Case {
    int stored, book;
  } cases[] = {{9, 3040000}, {10, 3040100}, {19, 3040100}, {20, 3040200}, {23, 3040200}};
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = 1000000;
    for (int book : SkillEnchant::kBooks) g.Give(book, 100);
    SetStored(g, 1, c.stored);
    g.skill->Select("Skill1");
    g.skill->Enchant();
    EXPECT_EQ(StoredLevel(g, 1), c.stored + 1) << c.stored;
    EXPECT_EQ(g.Pieces(c.book), 100 - (c.stored + 1)) << c.stored;
  }
}

// The id is (slot number + 1) x 1000 + row digit, so slot 2 and row 3 give 3 x 1000 + 3 = 3003.
// The text before the digit is free: these tests also use Skill_2 and Skill1.
TEST(SkillEnchant, TheSlotNumberAndTheRowDigitMakeTheSkillId) {
  GrowthRig g;
  g.db->slotNum = 2;
  g.skill->Select("SkillRow3");
  EXPECT_EQ(g.skill->skillId, 3003);
  EXPECT_EQ(g.skill->index(), 3);
}

TEST(SkillEnchant, StoredLevelTwentyFourIsRefusedAtSelectAndAtConfirm) {
  GrowthRig g;
  g.db->coin = 1000000;
  g.Give(3040200, 100);
  SetStored(g, 0, 24);
  g.skill->Select("Skill0");
  EXPECT_FALSE(g.skill->confirmPanel->activeSelf());
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("max_Level")});
  // Enchant is called although the box never opened, which shows that the confirm checks the cap
  // itself and does not rely on Select having refused.
  g.skill->Enchant();
  EXPECT_EQ(StoredLevel(g, 0), 24);
  EXPECT_EQ(g.db->coin, 1000000);
}

TEST(SkillEnchant, TwoConfirmsInOneFrameAtStoredTwentyThreeEndAtTwentyFour) {
  GrowthRig g;
  g.db->coin = 1000000;
  g.Give(3040200, 100);
  SetStored(g, 0, 23);
  g.skill->Select("Skill0");
  g.skill->Enchant();
  // The second confirm finds the level already at 24 and stops. There are coins and books left for
  // another payment, so it is the cap that refuses here and not a shortage.
  g.skill->Enchant();
  EXPECT_EQ(StoredLevel(g, 0), 24);
  EXPECT_EQ(g.db->coin, 1000000 - 24000) << "one level paid";
  EXPECT_EQ(g.Pieces(3040200), 76);
}

TEST(SkillEnchant, RefusalsComeCoinsFirstThenBooksAndKeepTheBox) {
  struct Case {
    int64_t coins;
    int books;
    const char* said;
  } cases[] = {{999, 0, "notEnough_Coin"}, {1000, 0, "notEnough_Item"}};
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = c.coins;
    g.Give(3040000, c.books);
    g.skill->Select("Skill0");
    const std::string saved = g.Stored();
    g.skill->Enchant();
    EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message(c.said)});
    EXPECT_EQ(g.db->coin, c.coins);
    EXPECT_EQ(StoredLevel(g, 0), 0);
    EXPECT_EQ(g.Stored(), saved);
    EXPECT_TRUE(g.skill->confirmPanel->activeSelf()) << "the box stays";
  }
}

}  // namespace
