// The enchant window: its stones by group and cost by tier, the roll at the bounds of
// a 60 / 30 row with and without protection, protection that costs no stones, the
// refusals in their order, the cap at level 20 and two taps in one frame, a drop at
// level 0, and the counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/growth/GrowthRig.h"

namespace {

using items::Enchant;
using testing_support::ClaimRig;
using testing_support::GrowthRig;

// The price is the table's 300 times the tier plus one: tier 0 pays 300, tier 1 pays 600 and tier
// 2 pays 900. The stone count comes from the row alone.
TEST(Enchant, EachGroupTakesItsStoneAndTheCoinsScaleWithTheTier) {
  struct Case {
    int id, stone;
    std::string price;
  } cases[] = {
      {1011001, Enchant::kWeaponStone, "300"},  // tier 0
      {1012002, Enchant::kWeaponStone, "900"},  // tier 2
      {1021001, Enchant::kArmourStone, "600"},
      {1071001, Enchant::kAccessoryStone, "600"},
  };
  for (const auto& c : cases) {
    GrowthRig g;
    // Three held against the one that row 1 needs gives the text 3/1.
    g.Give(c.stone, 3);
    g.Select(c.id);
    g.enchant->EnchantOpen();
    g.Step();
    EXPECT_EQ(g.enchant->enchantName->text, "Item/item_" + std::to_string(c.stone) + "_Name");
    EXPECT_EQ(g.enchant->enchantCount->text, "3/1") << "stones are not scaled by tier";
    EXPECT_EQ(g.enchant->priceText->text, c.price);
    EXPECT_EQ(g.enchant->stoneNeed, 1);
  }
}

// The shares add up on a scale of a million: success up to 600000, a kept level up to 900000, and
// a drop above that. The toggle changes the outcome in the last share, as the two rows at 900001
// show.
TEST(Enchant, ARowOfSixtyAndThirtySucceedsKeepsOrDropsAtItsBounds) {
  struct Case {
    float roll;
    bool toggle;
    int level;
    const char* word;
  } cases[] = {
      {600000, false, 6, "Success"},
      {900000, false, 5, "Maintain"},
      {900001, false, 4, "Degrade"},
      {900001, true, 5, "Protect"},
  };
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = 1000;
    // A try from level 5 reads row 6, which needs 2 stones and, when protected, 3 protection
    // stones, so the rig holds exactly enough.
    g.Give(Enchant::kWeaponStone, 2);
    g.Give(Enchant::kProtectionStone, 3);
    auto item = g.Select(1011001, 5);
    g.enchant->EnchantOpen();
    if (c.toggle) g.enchant->ToggleAdvance();
    // The roll must be scripted before the tap, because the try draws it at once.
    g.Draws().Floats({c.roll});
    g.enchant->Enchants();
    EXPECT_EQ(item->enchant, c.level) << c.word;
    EXPECT_EQ(GrowthRig::ResultView(g.enchant->enchantResult)->message(),
              std::string("Message/message_enchant_") + c.word);
    EXPECT_FALSE(g.enchant->advanceToggle) << "off after every try";
    EXPECT_EQ(g.Pieces(Enchant::kProtectionStone), c.toggle ? 0 : 3);
    // Counter 113 is heard when protection stones are spent, and before 109, which comes with each
    // of these tries.
    EXPECT_EQ(g.achievements, c.toggle ? (std::vector<int>{113, 109}) : std::vector<int>{109});
    std::string word = c.word;
    // The event carries the word with a small first letter, so Success becomes success. The sum is
    // an int and is cast back to a char.
    word[0] = static_cast<char>(word[0] - 'A' + 'a');
    EXPECT_EQ(GrowthRig::TextOf(*g.Last("enchant"), "result"), word);
    EXPECT_EQ(GrowthRig::IntOf(*g.Last("enchant"), "after"), c.level);
  }
}

TEST(Enchant, ProtectionWithNoStonesNeededStillTurnsADropIntoAKeptLevel) {
  GrowthRig g;
  // One stone and 300 coins are the exact price of a tier-0 try on row 2.
  g.db->coin = 300;
  g.Give(Enchant::kWeaponStone, 1);
  auto item = g.Select(1011001, 1);  // row 2 needs no protection stone
  g.enchant->EnchantOpen();
  g.enchant->ToggleAdvance();
  // Just past 900000, so without the toggle the level would drop to 0.
  g.Draws().Floats({900001});
  g.enchant->Enchants();
  EXPECT_EQ(item->enchant, 1);
  EXPECT_EQ(GrowthRig::ResultView(g.enchant->enchantResult)->message(),
            "Message/message_enchant_Protect");
  EXPECT_EQ(g.achievements, std::vector<int>{109}) << "no protection stone spent: no 113";
}

TEST(Enchant, ADropAtLevelZeroKeepsLevelZeroAsAKeptLevel) {
  GrowthRig g;
  g.db->coin = 300;
  g.Give(Enchant::kWeaponStone, 1);
  auto item = g.Select(1011001, 0);  // this row 1 leaves 10 % for a drop
  g.enchant->EnchantOpen();
  // Lies in the drop share above 900000; it is the level of 0 that turns it into a kept level.
  g.Draws().Floats({950000});
  g.enchant->Enchants();
  EXPECT_EQ(item->enchant, 0);
  const items::Reinforce* result = GrowthRig::ResultView(g.enchant->enchantResult);
  EXPECT_EQ(result->message(), "Message/message_enchant_Maintain");
  EXPECT_EQ(result->shown().after.substr(0, 2), "+0") << "step 0";
  EXPECT_NE(result->shown().after.find("(+0)"), std::string::npos);
  EXPECT_EQ(GrowthRig::TextOf(*g.Last("enchant"), "result"), "maintain");
}

// A try at tier 2 costs 300 times 3, so 900 coins pass and 899 do not. Each row falls short at a
// different check, and the first is short of coins as well to show which message wins.
TEST(Enchant, RefusalsComeStonesThenProtectionThenCoinsAndSpendNothing) {
  struct Case {
    int64_t coins;
    int stones, guards;
    bool toggle;
    const char* said;
  } cases[] = {
      {0, 1, 3, false, "notEnough_Item"},  // stones and coins short: the stones are told
      {900, 2, 2, true, "notEnough_Item"},
      {899, 2, 3, true, "notEnough_Coin"},
  };
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = c.coins;
    g.Give(Enchant::kWeaponStone, c.stones);
    g.Give(Enchant::kProtectionStone, c.guards);
    g.Select(1012002, 3);  // tier 2, row 4: 2 stones, 3 guards, 900 coins
    g.enchant->EnchantOpen();
    if (c.toggle) g.enchant->ToggleAdvance();
    // Taken after the window is open and the toggle set, so that a difference later can come from
    // the refused try alone.
    const std::string saved = g.Stored();
    g.enchant->Enchants();
    // The whole list is compared, so a second message after the first would fail too.
    EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message(c.said)});
    EXPECT_EQ(g.db->coin, c.coins);
    EXPECT_EQ(g.Pieces(Enchant::kWeaponStone), c.stones);
    EXPECT_EQ(g.Pieces(Enchant::kProtectionStone), c.guards);
    EXPECT_EQ(g.Stored(), saved);
  }
}

TEST(Enchant, ReachingLevelTwentyClosesTheWindowAndASecondTapIsRefused) {
  GrowthRig g;
  g.db->coin = 10000;
  g.Give(Enchant::kWeaponStone, 10);
  auto item = g.Select(1011001, 19);
  g.enchant->EnchantOpen();
  // Two winning rolls are scripted so that a second try, if it got through, would have a draw
  // ready and show up in the coins and stones spent.
  g.Draws().Floats({1, 1});
  g.enchant->Enchants();
  g.enchant->Enchants();  // the same frame
  EXPECT_EQ(item->enchant, 20);
  EXPECT_FALSE(GrowthRig::Open(*g.enchant));
  EXPECT_EQ(g.db->coin, 9700) << "one try paid";
  // Row 20 takes 2 of the 10 stones.
  EXPECT_EQ(g.Pieces(Enchant::kWeaponStone), 8);
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("max_Enchant")});
  // Said ran the clock for two seconds, so the first message has gone and the same text below must
  // come from this refused opening.
  g.enchant->EnchantOpen();
  EXPECT_FALSE(GrowthRig::Open(*g.enchant));
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("max_Enchant")});
}

TEST(Enchant, EveryTryRaisesItsCountersAndTheGuideNineAboveLevelFour) {
  GrowthRig g;
  g.db->coin = 10000;
  g.Give(Enchant::kWeaponStone, 10);
  auto item = g.Select(1011001, 4);
  g.enchant->EnchantOpen();
  // One roll for each of the three tries, in order: a success from 4 to 5, then two in the drop
  // share.
  g.Draws().Floats({1, 1000000, 1000000});
  g.enchant->Enchants();  // to 5
  EXPECT_EQ(g.quests, std::vector<int>{203});
  // Guide 9 goes by the level after the try: 5 counts here, and the drop to 4 at the end does not.
  EXPECT_EQ(g.guides, (std::vector<int>{1, 9}));
  g.ClearHeard();
  // The toggle switches itself off after the try, so the third tap below runs unprotected without
  // another call.
  g.enchant->ToggleAdvance();
  g.Give(Enchant::kProtectionStone, 3);
  g.enchant->Enchants();  // protected at 5
  EXPECT_EQ(g.guides, (std::vector<int>{1, 9})) << "a protected level above 4 counts too";
  g.ClearHeard();
  g.enchant->Enchants();  // dropped to 4
  EXPECT_EQ(item->enchant, 4);
  EXPECT_EQ(g.guides, std::vector<int>{1});
}

TEST(Enchant, TheTryIsSavedBeforeItsSpendingIsReported) {
  GrowthRig g;
  g.db->coin = 300;
  g.Give(Enchant::kWeaponStone, 1);
  g.Select(1011001);
  g.enchant->EnchantOpen();
  // Building the rig and selecting the item may have saved already; from here on the list holds
  // the saves of this try.
  g.eventsAtSave.clear();
  const size_t before = g.backend->events.size();
  g.enchant->Enchants();
  ASSERT_EQ(g.eventsAtSave.size(), 1u);
  // Each entry is the number of events sent when a save began. One event of the try has gone out
  // by then, and the spending comes last in the list.
  EXPECT_EQ(g.eventsAtSave[0], before + 1);
  EXPECT_EQ(g.backend->events.back().name, services::analytics::kEventSpendVirtualCurrency);
  EXPECT_TRUE(g.effect->activeSelf()) << "the growth effect plays";
  // Child 1 is Glow, because the rig creates Slot first.
  EXPECT_FALSE(g.effect->children()[1]->activeSelf());
}

}  // namespace
