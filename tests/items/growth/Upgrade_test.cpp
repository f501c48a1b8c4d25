// The upgrade window: its cost by tier and grade, the rate line, the roll at its bounds,
// the refusals in their order with nothing spent, a try at the top grade as a paid
// re-roll, the counters, the save before the spending report and two taps in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/growth/GrowthRig.h"

namespace {

using testing_support::ClaimRig;
using testing_support::GrowthRig;

constexpr int kStone = items::Upgrade::kStone;

// The row of the grade gives a base price, and the tier multiplies it by tier + 1. Row 4 costs
// 32,000 coins at tier 0, so at tier 5 it costs 32,000 x 6 = 192,000. The stone text shows the
// number held before the number needed.
TEST(Upgrade, TheCostIsTheRowTimesTheTierStepAndShowsRedWhenShort) {
  struct Case {
    int id, grade;
    std::string stones, price;
  } cases[] = {
      {1011001, 0, "5/2", "1,000"},     // tier 0, row 0: 2 stones, 1000 coins
      {1013003, 1, "5/8", "4,000"},     // tier 3, row 1: 2 x 4 stones, 1000 x 4 coins
      {1012002, 2, "5/3", "1,500"},     // tier 2, row 2
      {1015005, 4, "5/30", "192,000"},  // tier 5, row 4
  };
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = 3000;
    g.Give(kStone, 5);
    g.Select(c.id, 0, c.grade);
    g.upgrade->UpgradeOpen();
    g.Step();
    ASSERT_TRUE(GrowthRig::Open(*g.upgrade)) << c.id;
    EXPECT_EQ(g.upgrade->upgradeCount->text, c.stones) << c.id;
    EXPECT_EQ(g.upgrade->priceText->text, c.price) << c.id;
    // The expected colours come from the window's own figures against the 5 stones and 3,000 coins
    // given above. A green part of 0 means red, and 1 means the normal colour.
    const bool stonesShort = g.upgrade->stoneNeed > 5, coinsShort = g.upgrade->cost > 3000;
    EXPECT_EQ(g.upgrade->upgradeCount->color.g, stonesShort ? 0.0f : 1.0f) << c.id;
    EXPECT_EQ(g.upgrade->priceText->color.g, coinsShort ? 0.0f : 1.0f) << c.id;
  }
}

// Row 0 has a chance of 37 percent and names it. At 100 percent the rate is left out, and the line
// ends with a space before the closing tag.
TEST(Upgrade, TheRateLineNamesTheChanceUnlessItIsCertainOrNone) {
  GrowthRig g;
  g.Select(1011001, 0, 0);
  g.upgrade->UpgradeOpen();
  g.Step();
  EXPECT_EQ(g.upgrade->preview->message(),
            "<color=#FFCC00>Upgrade/upgrade_Change, Upgrade/upgrade_Rate 37%</color>");
  g.Select(1011001, 0, 2);  // row 2: rate 100
  g.upgrade->UpgradeOpen();
  g.Step();
  EXPECT_EQ(g.upgrade->preview->message(), "<color=#FFCC00>Upgrade/upgrade_Change </color>");
}

TEST(Upgrade, ARollOfTheRateTimesTenThousandSucceedsAndHalfAPointMoreFails) {
  {
    GrowthRig g;
    g.db->coin = 1000;
    g.Give(kStone, 2);
    auto item = g.Select(1011001);
    g.upgrade->UpgradeOpen();
    // The roll is compared with 37 x 10,000 = 370,000, and an equal roll succeeds. The six whole
    // numbers are three option kinds followed by three levels: 1, 4, 5 and then 1, 2, 2 pair up as
    // (1, 1), (4, 2) and (5, 2).
    g.Draws().Floats({370000.0f}).Ints({1, 4, 5, 1, 2, 2});
    g.upgrade->Upgrades();
    EXPECT_EQ(item->upgrade, 1);
    ASSERT_EQ(item->option.size(), 3u);
    EXPECT_EQ(item->option[0], tables::EquipmentOption(1, 1));
    EXPECT_EQ(item->option[1], tables::EquipmentOption(4, 2));
    EXPECT_EQ(item->option[2], tables::EquipmentOption(5, 2));
    EXPECT_EQ(GrowthRig::ResultView(g.upgrade->enchantResult)->message(),
              "Message/message_upgrade_Increases");
    EXPECT_TRUE(GrowthRig::Open(*g.upgrade)) << "the window stays for the next try";
    EXPECT_EQ(GrowthRig::TextOf(*g.Last("upgrade"), "result"), "success");
  }
  GrowthRig g;
  g.db->coin = 1000;
  g.Give(kStone, 2);
  auto item = g.Select(1011001);
  g.upgrade->UpgradeOpen();
  g.Draws().Floats({370000.5f});
  g.upgrade->Upgrades();
  EXPECT_EQ(item->upgrade, 0);
  EXPECT_TRUE(item->option.empty()) << "a failed try at grade 0 gives no options";
  EXPECT_EQ(g.db->coin, 0) << "spent all the same";
  EXPECT_EQ(g.Pieces(kStone), 0);
  EXPECT_EQ(GrowthRig::ResultView(g.upgrade->enchantResult)->message(),
            "Message/message_upgrade_Fail");
  // The log says maintain for any try that leaves the grade as it was, while the message at grade
  // 0 says Fail.
  EXPECT_EQ(GrowthRig::TextOf(*g.Last("upgrade"), "result"), "maintain");
}

// The price at grade 0 is 1,000 coins and 2 stones, so each case is short by at least one unit of
// something. The window opens even when the player cannot pay; the refusal comes from Upgrades.
TEST(Upgrade, RefusalsComeCoinsFirstThenStonesAndSpendNothing) {
  struct Case {
    int64_t coins;
    int stones;
    const char* said;
  } cases[] = {
      {999, 0, "notEnough_Coin"},  // both short: the coins are told
      {999, 2, "notEnough_Coin"},
      {1000, 1, "notEnough_Item"},
  };
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = c.coins;
    g.Give(kStone, c.stones);
    auto item = g.Select(1011001);
    g.upgrade->UpgradeOpen();
    // Taken after opening, so that the comparison covers the refused try alone.
    const std::string saved = g.Stored();
    g.upgrade->Upgrades();
    EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message(c.said)});
    EXPECT_EQ(g.db->coin, c.coins);
    EXPECT_EQ(g.Pieces(kStone), c.stones);
    EXPECT_EQ(g.Stored(), saved) << "nothing saved";
    EXPECT_TRUE(g.quests.empty() && g.achievements.empty() && g.guides.empty());
    EXPECT_FALSE(g.effect->activeSelf()) << "no effect for a refused try";
  }
}

TEST(Upgrade, ALockedItemKeepsTheWindowShut) {
  GrowthRig g;
  // The lock is set before the window is asked to open, since the refusal tested here belongs to
  // the opening and not to the try.
  g.Select(1011001)->locks = 1;
  g.upgrade->UpgradeOpen();
  EXPECT_FALSE(GrowthRig::Open(*g.upgrade));
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("etc_Locked")});
}

// Grade 4 is the last one, so a winning roll cannot raise it. The try still costs the full 32,000
// coins and replaces all three options: kinds 7, 8, 9 with levels 5, 4, 3.
TEST(Upgrade, ATryAtTheTopGradeIsAPaidRerollOfTheOptions) {
  GrowthRig g;
  g.db->coin = 32000;
  g.Give(kStone, 5);
  auto item = g.Select(1011001, 0, 4);
  item->option = {{6, 1}, {6, 1}, {6, 1}};
  g.upgrade->UpgradeOpen();
  g.Draws().Floats({1.0f}).Ints({7, 8, 9, 5, 4, 3});
  g.upgrade->Upgrades();
  EXPECT_EQ(item->upgrade, 4);
  EXPECT_EQ(item->option[0], tables::EquipmentOption(7, 5));
  EXPECT_EQ(item->option[2], tables::EquipmentOption(9, 3));
  EXPECT_EQ(GrowthRig::ResultView(g.upgrade->enchantResult)->message(), "Message/message_upgrade_")
      << "the success roll's empty suffix";
  const auto* logged = g.Last("upgrade");
  ASSERT_NE(logged, nullptr);
  // The roll succeeded but the grade did not move, and the log goes by the grade.
  EXPECT_EQ(GrowthRig::TextOf(*logged, "result"), "maintain");
  EXPECT_EQ(g.db->coin, 0);
  // A failed roll at a grade above 0 keeps the grade and still re-rolls.
  g.db->coin = 32000;
  g.Give(kStone, 5);
  // 1,000,000 is what a rate of 100 percent would reach, so this roll fails for a row with any
  // lower rate. The six ones make three options of kind 1 at level 1.
  g.Draws().Floats({1000000.0f}).Ints({1, 1, 1, 1, 1, 1});
  g.upgrade->Upgrades();
  EXPECT_EQ(item->option[0], tables::EquipmentOption(1, 1));
  EXPECT_EQ(GrowthRig::ResultView(g.upgrade->enchantResult)->message(),
            "Message/message_upgrade_Maintain");
}

// Guide 2 is raised by both tries, and guide 10 joins it only when the item reaches grade 2.
TEST(Upgrade, EveryTryRaisesItsCountersAndTheGuideTenFromGradeTwo) {
  GrowthRig g;
  g.db->coin = 100000;
  g.Give(kStone, 100);
  auto item = g.Select(1011001, 0, 0);
  g.upgrade->UpgradeOpen();
  g.Draws().Floats({1.0f, 1.0f});
  g.upgrade->Upgrades();  // to grade 1
  EXPECT_EQ(g.quests, std::vector<int>{204});
  EXPECT_EQ(g.achievements, std::vector<int>{110});
  EXPECT_EQ(g.guides, std::vector<int>{2});
  // The lists are emptied between the tries, so the second check sees what the second try raised
  // and nothing from the first.
  g.ClearHeard();
  g.upgrade->Upgrades();  // to grade 2
  EXPECT_EQ(item->upgrade, 2);
  EXPECT_EQ(g.guides, (std::vector<int>{2, 10}));
}

// The rig notes how many events had been sent at the moment of each save. With the count before
// the try as n, the upgrade report makes it n + 1, the save happens there, and the spending report
// follows as event n + 2. A spending report can therefore never be sent for a try that has not
// been saved yet.
TEST(Upgrade, TheTryIsSavedBeforeItsSpendingIsReported) {
  GrowthRig g;
  g.db->coin = 5000;
  g.Give(kStone, 2);
  g.Select(1011001);
  g.upgrade->UpgradeOpen();
  // Saves made while setting up or opening are dropped, so the try must account for exactly one.
  g.eventsAtSave.clear();
  const size_t before = g.backend->events.size();
  g.upgrade->Upgrades();
  ASSERT_EQ(g.eventsAtSave.size(), 1u);
  const std::vector<std::string> names = g.EventNames();
  ASSERT_EQ(names.size(), before + 2);
  EXPECT_EQ(names[before], "upgrade");
  EXPECT_EQ(names[before + 1], services::analytics::kEventSpendVirtualCurrency);
  EXPECT_EQ(g.eventsAtSave[0], before + 1) << "saved after the upgrade report, before the spending";
  const auto& spend = g.backend->events.back();
  EXPECT_EQ(GrowthRig::IntOf(spend, "value"), 1000);
}

// Each tap checks coins and stones again at the moment it runs. The first leaves 500 of the 1,500
// coins, so the second is refused although its 2 stones are there. Only one roll is queued,
// because a refused tap draws none.
TEST(Upgrade, TwoTapsInOneFrameEachPayTheRowTheyFind) {
  GrowthRig g;
  g.db->coin = 1500;
  g.Give(kStone, 4);
  auto item = g.Select(1011001);
  g.upgrade->UpgradeOpen();
  g.Draws().Floats({1.0f}).Ints({1, 1, 1, 1, 1, 1});
  g.upgrade->Upgrades();  // grade 0 to 1: 1000 coins, 2 stones
  g.upgrade->Upgrades();  // row 1 asks 1000 again: 500 left, refused
  EXPECT_EQ(item->upgrade, 1);
  EXPECT_EQ(g.db->coin, 500);
  EXPECT_EQ(g.Pieces(kStone), 2);
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("notEnough_Coin")});
}

// The test's own pointer keeps the item alive after its removal, so being alive is not enough: the
// try must find the item in the inventory. When it does not, nothing is paid and the window
// closes.
TEST(Upgrade, AnItemThatLeftTheInventoryIsNotUpgraded) {
  GrowthRig g;
  g.db->coin = 5000;
  g.Give(kStone, 2);
  auto item = g.Select(1011001);
  g.upgrade->UpgradeOpen();
  g.items->EquipmentRemove(item->uid);
  g.upgrade->Upgrades();
  EXPECT_EQ(g.db->coin, 5000);
  EXPECT_EQ(g.Pieces(kStone), 2);
  EXPECT_FALSE(GrowthRig::Open(*g.upgrade));
}

TEST(Upgrade, AGradePastTheTableIsRefusedWithNothingSpent) {
  GrowthRig g;
  g.db->coin = 100000;
  g.Give(kStone, 50);
  // The rows end at grade 4. The window can still open for this item, but without a row there is
  // no price to show and no try to pay for.
  auto item = g.Select(1011001, 0, 5);  // an edited save: no row for grade 5
  g.upgrade->UpgradeOpen();
  g.Step();
  EXPECT_EQ(g.upgrade->priceText->text, "") << "no row, no price";
  const std::string saved = g.Stored();
  g.upgrade->Upgrades();
  EXPECT_EQ(item->upgrade, 5);
  EXPECT_EQ(g.db->coin, 100000);
  EXPECT_EQ(g.Pieces(kStone), 50);
  EXPECT_EQ(g.Stored(), saved);
  EXPECT_TRUE(g.quests.empty());
}

}  // namespace
