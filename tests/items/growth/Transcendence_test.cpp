// The transcendence window: the columns of the item's tier, the roll at 60 percent's
// bound, the refusals in their order, the limit at tier + 1 (also for a tier-5 item,
// whose next row does not exist), the tiers past the table refused, and an opening
// without an equipment selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/growth/GrowthRig.h"

namespace {

using testing_support::ClaimRig;
using testing_support::GrowthRig;

// The item stands at level 1, so the window prepares level 2. It asks for 30 crystals and 25 are
// held, which turns the count red; the 100,000 coins cover the cost of 60,000.
TEST(Transcendence, ATierTwoItemReadsItsColumnsAndCrystal) {
  GrowthRig g;
  g.db->coin = 100000;
  g.Give(3070200, 25);
  g.Select(1012002, 0, 0, 1);
  g.transcendence->LevelUpOpen();
  ASSERT_TRUE(GrowthRig::Open(*g.transcendence));
  EXPECT_EQ(g.transcendence->materialId, 3070200);
  EXPECT_EQ(g.transcendence->targetLevel, 2);
  EXPECT_EQ(g.transcendence->expText->text, "25/30");
  EXPECT_EQ(g.transcendence->expText->color.g, 0.0f) << "short: red";
  EXPECT_EQ(g.transcendence->costText->text, "60,000");
  EXPECT_EQ(g.transcendence->enchantName->text, "Item/item_3070200_Name");
  EXPECT_EQ(g.transcendence->preview->message(), "Transcendence/transcendence_Rate 60%");
  EXPECT_EQ(g.transcendence->preview->shown().after, "Lv.2");
}

// A rate of 60 percent is compared as 60 x 10,000 = 600,000, and a roll equal to it still
// succeeds. The half point is exact in a float of this size, so the second roll really lies above
// the bound. Coins, crystals and the achievement count are the same for both outcomes.
TEST(Transcendence, SixHundredThousandSucceedsAndHalfAPointMoreFails) {
  struct Case {
    float roll;
    int level;
    const char* word;
  } cases[] = {{600000.0f, 2, "success"}, {600000.5f, 1, "failed"}};
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = 60000;
    g.Give(3070200, 30);
    auto item = g.Select(1012002, 0, 0, 1);
    g.transcendence->LevelUpOpen();
    // The roll is queued before LevelUp, which draws it.
    g.Draws().Floats({c.roll});
    g.transcendence->LevelUp();
    EXPECT_EQ(item->transcendence, c.level);
    EXPECT_EQ(g.db->coin, 0);
    EXPECT_EQ(g.Pieces(3070200), 0);
    EXPECT_EQ(GrowthRig::TextOf(*g.Last("transcendence"), "result"), c.word);
    EXPECT_EQ(g.achievements, std::vector<int>{118});
    EXPECT_EQ(g.Shown(g.effectText, 1),
              std::vector<std::string>{ClaimRig::Message(c.level == 2 ? "transcendence_Success"
                                                                      : "transcendence_Fail")});
    EXPECT_TRUE(GrowthRig::Open(*g.transcendence)) << "level 2 of a tier-2 item is not its limit";
    // The window works out its target again after the try: 3 after a success, and still 2 after a
    // failure.
    EXPECT_EQ(g.transcendence->targetLevel, c.level + 1) << "refreshed after the try";
  }
}

// Both amounts are one below the price or exactly on it: 9,999 coins are refused, while 10,000
// pass and let the 9 crystals be the reason. The snapshot after opening proves that a refused try
// writes no save.
TEST(Transcendence, RefusalsComeCoinsFirstThenCrystalsAndSpendNothing) {
  struct Case {
    int64_t coins;
    int crystals;
    const char* said;
  } cases[] = {{9999, 0, "notEnough_Coin"}, {10000, 9, "notEnough_Item"}};
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = c.coins;
    g.Give(3070000, c.crystals);
    g.Select(1011001);
    g.transcendence->LevelUpOpen();
    const std::string saved = g.Stored();
    g.transcendence->LevelUp();
    EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message(c.said)});
    EXPECT_EQ(g.db->coin, c.coins);
    EXPECT_EQ(g.Pieces(3070000), c.crystals);
    EXPECT_EQ(g.Stored(), saved);
  }
}

TEST(Transcendence, ATierFiveItemReachesLevelSixAndTheWindowClosesWithoutItsNextRow) {
  GrowthRig g;
  // Coins and crystals are enough for two tries at 360,000 and 85 each, and two winning rolls are
  // queued below. The second call could therefore pay and succeed, and only the limit of tier + 1
  // = 6 stops it.
  g.db->coin = 720000;
  g.Give(3070500, 170);
  auto item = g.Select(1015005, 0, 0, 5);
  g.transcendence->LevelUpOpen();
  g.Draws().Floats({1, 1});
  g.transcendence->LevelUp();
  g.transcendence->LevelUp();  // the same frame: refused at the limit
  EXPECT_EQ(item->transcendence, 6);
  EXPECT_FALSE(GrowthRig::Open(*g.transcendence));
  EXPECT_EQ(g.db->coin, 360000) << "one try paid";
  EXPECT_EQ(g.Pieces(3070500), 85);
  EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("max_Transcendence")});
}

// The tier 0 item is already at its limit of 0 + 1 = 1. The other item is still at level 0, but
// its tier has no row in the table, and it gets the same message.
TEST(Transcendence, AnItemAtItsLimitOrOfATierPastTheTableIsRefusedAtOpening) {
  struct Case {
    int id, level;
  } cases[] = {{1011001, 1}, {1017007, 0}};
  for (const auto& c : cases) {
    GrowthRig g;
    g.db->coin = 1000000;
    g.Select(c.id, 0, 0, c.level);
    g.transcendence->LevelUpOpen();
    EXPECT_FALSE(GrowthRig::Open(*g.transcendence)) << c.id;
    EXPECT_EQ(g.Said(), std::vector<std::string>{ClaimRig::Message("max_Transcendence")});
    EXPECT_EQ(g.db->coin, 1000000);
  }
}

// An empty selection is passed over silently: the window stays shut and no message appears.
TEST(Transcendence, OpeningWithoutAnEquipmentSelectionDoesNothing) {
  GrowthRig g;
  g.panel->equipmentInfo.reset();
  g.transcendence->LevelUpOpen();
  EXPECT_FALSE(GrowthRig::Open(*g.transcendence));
  EXPECT_TRUE(g.Said().empty());
}

}  // namespace
