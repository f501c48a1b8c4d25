/*
 * Checks that each saved-record constructor puts its arguments in the right fields, and that a new
 * rank entry and a blank slot start out empty.
 */
#include <gtest/gtest.h>

#include "tables/saved/SaveData.h"

namespace {

using namespace tables;

TEST(SavedRecordsTest, ConstructorsStoreTheirArgumentsInDeclaredOrder) {
  // The three numbers differ, so a swapped pair of arguments shows up as a wrong value in one of
  // the checks.
  QuestList quest(5, 0, 3);
  EXPECT_EQ(quest.id, 5);
  EXPECT_EQ(quest.clear, 0);
  EXPECT_EQ(quest.count, 3) << "a quest takes clear before count";
  Story_MainList step(5, 0, 3);
  EXPECT_EQ(step.count, 0);
  EXPECT_EQ(step.clear, 3) << "a story step takes count before clear";
  GuideList guide(1, 2, 3);
  EXPECT_EQ(guide.count, 2);
  EXPECT_EQ(guide.clear, 3);

  auto sword =
      std::make_shared<EquipmentInfo>(1011000, "u", 0, 0, 0, 0, 0, std::vector<EquipmentOption>{});
  SlotList slot(1, 2, 3, 4, 5, 6, 7, 8, 9, {SkillList(1, 1)}, {1, 0, 0, 0, 0, 0, 0, 0, 2},
                {Story_MainList(1, 0, 0)}, {sword});
  EXPECT_EQ(slot.skillButton.size(), 9u);
  EXPECT_EQ(slot.skillButton[8], 2);
  EXPECT_EQ(slot.skillButton[1], 0) << "0 is an empty button";
  ASSERT_EQ(slot.equipInfo.size(), 1u);
  // Comparing two shared_ptrs compares their addresses, so a copy of the sword with equal fields
  // would fail here.
  EXPECT_EQ(slot.equipInfo[0], sword) << "the worn list holds the item itself";
  EXPECT_EQ(slot.skill, std::vector<SkillList>{SkillList(1, 1)});

  RankInfo rank("", "", 0, 0, 0, 0, 0);
  EXPECT_TRUE(rank.equipInfo.empty()) << "a new entry has an empty, present worn list";
  EXPECT_EQ(SlotList::Blank().skillButton, SlotList::SkillButtons{});
}

}  // namespace
