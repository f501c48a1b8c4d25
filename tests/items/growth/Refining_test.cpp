// The growth window's texts by mode, and refining: tier + 1 stones, a draw from -10 to
// 10 that may equal the old quality, the success line every time and the refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/growth/GrowthRig.h"

namespace {

using Mode = items::Reinforce::Mode;
using Columns = items::Reinforce::Columns;
using testing_support::ClaimRig;
using testing_support::GrowthRig;

// Item 1011001 has quality 5, so its attack base is 200 + 10 = 210, and each enchant level adds
// 10: level 3 shows 240 and level 4 shows 250.
TEST(GrowthView, TheColumnsCompareBeforeAndAfterInEachMode) {
  GrowthRig g;
  auto item = g.Select(1011001, 3);  // attack 200, up 10
  item->random = 5;
  auto both = g.Select(1011100);  // attack 100, defence 50
  const std::string attack = "Reinforce/reinforce_Enchant\nReinforce/reinforce_Attack";
  // What step and refiningNew mean depends on the mode. For an enchant, step is the change in
  // level; for refining it is the old quality and refiningNew the new one, so the item's own
  // quality of 5 plays no part in those rows. At 3 percent, 100 and 50 give 3 and 1, and at -7
  // percent they give -7 and -4. The two amounts stand side by side with no separator.
  struct Case {
    const char* what;
    Mode mode;
    const tables::EquipmentInfo& item;
    int step, level, refiningNew;
    Columns shown;
  } cases[] = {
      {"a preview",
       Mode::enchant,
       *item,
       1,
       3,
       0,
       {attack, "+3\n240", ">>\n>>", "+4\n250 <color=#01FD00>(+10)</color>"}},
      {"a kept level",
       Mode::enchant,
       *item,
       0,
       3,
       0,
       {attack, "+3\n240", ">>\n>>", "+3\n240 <color=#ffffff>(+0)</color>"}},
      {"a drop from 1",
       Mode::enchant,
       *item,
       -1,
       1,
       0,
       {attack, "+1\n220", ">>\n>>", "+0\n210 <color=#FF6053>(-10)</color>"}},
      {"refining 3 to -7",
       Mode::refining,
       *item,
       3,
       3,
       -7,
       {"Reinforce/reinforce_Random", "+6 (+3%)", ">>", "-14 (-7%)"}},
      {"two stats refined",
       Mode::refining,
       *both,
       3,
       0,
       -7,
       {"Reinforce/reinforce_Random", "+31 (+3%)", ">>", "-7-4 (-7%)"}},
      {"transcendence",
       Mode::transcendence,
       *item,
       1,
       3,
       0,
       {"Reinforce/reinforce_Transcendence", "Lv.0", ">>", "Lv.1"}},
  };
  for (const auto& c : cases) {
    // The rows refer to shared items, so the level is set on a copy. Writing it to the item itself
    // would carry over into the next row.
    tables::EquipmentInfo shown = c.item;
    shown.enchant = c.level;
    EXPECT_EQ(items::Reinforce::Compare(c.mode, shown, c.step, c.refiningNew), c.shown) << c.what;
  }
  // Refining an attack of 100 from 3 to -7.
  auto hundred = g.Select(1012002);
  EXPECT_EQ(items::Reinforce::Compare(Mode::refining, *hundred, 3, -7),
            (Columns{"Reinforce/reinforce_Random", "+3 (+3%)", ">>", "-7 (-7%)"}));
}

// The divisor for option 1 is grade - option level + 2, here 2 - 2 + 2 = 2, so 8 / 2 gives the 4
// in the last column. Option 7 shows its level, 3, directly as a percentage.
TEST(GrowthView, TheUpgradeModeListsTheGradeAndEachOption) {
  GrowthRig g;
  auto item = g.Select(1011001, 0, 2);
  item->option = {{1, 2}, {7, 3}};  // attack at grade 2 of up 10 is worth 2 x 2 x 2 / 2
  EXPECT_EQ(items::Reinforce::Compare(Mode::upgrade, *item, 0),
            (Columns{"Reinforce/reinforce_Grade\nUpgrade/upgrade_1\nUpgrade/upgrade_7", "\n", "\n",
                     "Reinforce/reinforce_Grade_2\n4\n3%"}));
}

TEST(Refining, ATrySpendsTierPlusOneStonesAndShowsTheNewQuality) {
  GrowthRig g;
  g.Give(items::Refining::kStone, 5);
  auto item = g.Select(1012002);  // tier 2
  item->random = 3;
  g.refining->RefiningSelect();
  ASSERT_TRUE(GrowthRig::Open(*g.refining));
  EXPECT_EQ(g.refining->priceText->text, "3");
  // The draw has to be queued before Refinings runs, because that call takes it.
  g.Draws().Ints({-7});
  g.refining->Refinings();
  EXPECT_EQ(item->random, -7);
  EXPECT_EQ(g.Pieces(items::Refining::kStone), 2);
  // The item already holds -7 here, so the result view must have kept the old quality of 3 for its
  // before column.
  const items::Reinforce* result = GrowthRig::ResultView(g.refining->enchantResult);
  EXPECT_EQ(result->message(), "Message/message_success_Refining");
  EXPECT_EQ(result->shown().before, "+3 (+3%)");
  EXPECT_EQ(result->shown().after, "-7 (-7%)");
  EXPECT_FALSE(GrowthRig::Open(*g.refining)) << "the window closes after a try";
  EXPECT_EQ(g.achievements, std::vector<int>{114});
  EXPECT_EQ(g.guides, std::vector<int>{8});
  const auto* logged = g.Last("refining");
  ASSERT_NE(logged, nullptr);
  EXPECT_EQ(GrowthRig::IntOf(*logged, "before"), 3);
  EXPECT_EQ(GrowthRig::IntOf(*logged, "after"), -7);
}

// One stone is the whole price for this tier 0 item. Drawing 4 over 4 changes nothing on the item,
// so only the spent stone and the message show that the try took place.
TEST(Refining, TheSameQualityDrawnAgainStillSpendsAndSucceeds) {
  GrowthRig g;
  g.Give(items::Refining::kStone, 1);
  auto item = g.Select(1011001);
  item->random = 4;
  g.refining->RefiningSelect();
  g.Draws().Ints({4});
  g.refining->Refinings();
  EXPECT_EQ(item->random, 4);
  EXPECT_EQ(g.Pieces(items::Refining::kStone), 0);
  EXPECT_EQ(GrowthRig::ResultView(g.refining->enchantResult)->message(),
            "Message/message_success_Refining");
}

TEST(Refining, TooFewStonesOrALockedItemSpendNothing) {
  GrowthRig g;
  g.Give(items::Refining::kStone, 2);
  auto item = g.Select(1012002);
  g.refining->RefiningSelect();
  // The snapshot is taken after the window opens, so a difference found later can only come from
  // the refused try. A tier 2 item needs 3 stones and 2 are held.
  const std::string saved = g.Stored();
  g.refining->Refinings();
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("notEnough_Item")});
  EXPECT_EQ(g.Pieces(items::Refining::kStone), 2);
  EXPECT_EQ(g.Stored(), saved);
  // The window is closed first, so that one left from the first opening cannot be mistaken for the
  // locked item getting through.
  g.refining->back();
  item->locks = 1;
  g.refining->RefiningSelect();
  EXPECT_FALSE(GrowthRig::Open(*g.refining));
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("etc_Locked")});
}

}  // namespace
