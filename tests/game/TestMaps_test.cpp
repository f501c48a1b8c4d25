// Maps and characters a test describes, entered through the game's own path.
#include <gtest/gtest.h>

#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/Player_Teleport.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/physics/EdgeCollider.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;
using testing_support::MapSpec;

// Builds a small map from a description, enters it with a new character and checks that the save
// slot, walls, platform collider and landing height all follow from the numbers described.
TEST(TestMaps, ADescribedMapIsEnteredLikeAShippedOne) {
  GameHarness g;
  // The spawn at x 7.5 is midway along the platform from 6 to 9, and at y 4.5 it is 1.5 above it,
  // so the fall meets the platform before the ground at 1.
  g.AddMap(MapSpec().Bounds(16, 10).Ground(0, 16, 1).Platform(6, 9, 3).Spawn(7.5f, 4.5f));
  engine::Object* player = g.EnterMap({.level = 12, .map = MapSpec::kTestMapId});
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(g.db().slot->lv, 12);
  EXPECT_EQ(g.db().slot->map, MapSpec::kTestMapId);
  EXPECT_GT(g.items().consumeInfo.size(), 0u) << "the new character's starter kit";
  auto* maps = field::MapManager::Instance();
  EXPECT_FLOAT_EQ(maps->Wall_Left(), 0);
  EXPECT_FLOAT_EQ(maps->Wall_Right(), 16);
  EXPECT_FLOAT_EQ(maps->Wall_Up(), 10);
  EXPECT_FLOAT_EQ(maps->Wall_Down(), 0);
  engine::Object* platform = g.world().Find("Map")->FindChild("Ground")->FindChild("Platform");
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->layer, 8);
  const auto& points = platform->GetComponent<physics::EdgeCollider>()->points;
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(points[0].x, 6);
  EXPECT_FLOAT_EQ(points[1].x, 9);
  EXPECT_FLOAT_EQ(points[0].y, 3);

  // Dropped above the platform, the character comes to stand on it, not on the ground.
  ASSERT_TRUE(g.runner.StepUntil([&] { return g.player()->stand; }, 240));
  // A few more frames let the height settle after the first contact. Ground and platform are 2
  // apart, so the tolerance of 0.05 cannot confuse them.
  g.runner.Step(10);
  EXPECT_NEAR(player->position().y, 3 + field::Player_Teleport::kStandHeight, 0.05f)
      << "at its standing height above the platform";
}

}  // namespace
