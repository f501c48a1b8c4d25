/*
 * Checks the pure arithmetic on map ids: the scene name, the event range and the level a region
 * asks for.
 */
#include "field/maps/MapRules.h"

#include <gtest/gtest.h>

namespace {

using field::MapRules;

TEST(MapRules, SceneNamesAreMapAndFiveDigits) {
  EXPECT_EQ(MapRules::SceneName(101), "Map00101");
  EXPECT_EQ(MapRules::SceneName(113), "Map00113");
  EXPECT_EQ(MapRules::SceneName(10704), "Map10704");
  EXPECT_EQ(MapRules::SceneName(0), "Map00000");
}

TEST(MapRules, EventMapsAreTenToNineteenThousand) {
  struct Case {
    int id;
    bool event;
  } cases[] = {{9999, false},  {10000, true}, {15000, true}, {19999, true},
               {20000, false}, {113, false},  {600, false}};
  for (const auto& c : cases) EXPECT_EQ(MapRules::IsEventMap(c.id), c.event) << c.id;
}

// The hundreds digit gives the level: 211 is in region 2 and asks (2 - 1) * 10 = 10, and 611 asks
// 50. Ids below 100 or from 700 up ask 0. The town is the id rounded down to the hundred.
TEST(MapRules, RegionLevelRule) {
  struct Case {
    int id, level;
  } cases[] = {{100, 0},  {113, 0},  {199, 0}, {200, 10}, {211, 10},  {300, 20}, {400, 30},
               {500, 40}, {611, 50}, {700, 0}, {999, 0},  {10000, 0}, {50, 0}};
  for (const auto& c : cases) EXPECT_EQ(MapRules::RegionLevel(c.id), c.level) << c.id;
  EXPECT_EQ(MapRules::TownOf(611), 600);
  EXPECT_TRUE(MapRules::IsTown(300));
  EXPECT_FALSE(MapRules::IsTown(10000));
}

}  // namespace
