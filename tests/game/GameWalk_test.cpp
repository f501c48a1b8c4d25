// From "Slots" to the start map and on through a portal, the whole game headless.
#include <gtest/gtest.h>

#include "core/screens/Slots.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapName.h"
#include "field/maps/Portal.h"
#include "field/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Gives the first portal with this id, or null. Ids are matched among the portals present now, so
// look a portal up again after a scene change instead of keeping the old pointer.
engine::Object* PortalObject(engine::World& world, int id) {
  for (auto* p : world.FindObjectsOfType<field::Portal>())
    if (p->id == id) return &p->object();
  return nullptr;
}

TEST(GameWalk, FromSlotsToTheStartMapAndThroughAPortal) {
  GameHarness g;
  auto* slots = g.world().FindObjectOfType<core::Slots>();
  ASSERT_NE(slots, nullptr);
  g.runner.Step(1);
  // Slot 0 is empty in this fresh game, so playing it makes the level 1 character checked below.
  slots->Play(0);
  ASSERT_TRUE(g.StepUntilScene("Map00113"));
  EXPECT_TRUE(g.world().Find("UI"));
  EXPECT_EQ(g.db().slot->map, 113);
  EXPECT_EQ(g.db().slot->lv, 1);
  auto* maps = field::MapManager::Instance();
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(maps->Target_Map(), 113);
  EXPECT_FLOAT_EQ(maps->Wall_Left(), 0);
  EXPECT_FLOAT_EQ(maps->Wall_Right(), 10);
  engine::Object* player = g.world().Find("Player(Clone)");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(g.audio->currentMusic(), "BGM/region_1");
  EXPECT_EQ(field::MapName::Instance()->text()->text, "Beginner's Meadow");

  // The character lands on the ground, walks to the exit and holds up.
  ASSERT_TRUE(
      g.runner.StepUntil([&] { return player->GetComponent<field::Player>()->stand; }, 240));
  engine::Object* exit = PortalObject(g.world(), 2);
  ASSERT_NE(exit, nullptr);
  g.Key(input::Key::Right, true);
  // Allows 720 frames, twelve seconds at 60 a second. The loop ends at the first frame that
  // reaches the exit's x, so the character must start to its left.
  ASSERT_TRUE(
      g.runner.StepUntil([&] { return player->position().x >= exit->position().x; }, 60 * 12));
  g.Key(input::Key::Right, false);
  // Up is held, not tapped, until the new scene is there. Right was let go first, so the character
  // does not walk on past the portal.
  g.Key(input::Key::Up, true);
  ASSERT_TRUE(g.StepUntilScene("Map00100", 600));
  // Released before more frames run, because the character now stands next to another portal. The
  // count of one portal sound below would expose a second trip.
  g.Key(input::Key::Up, false);
  g.runner.Step(2);
  EXPECT_EQ(g.db().slot->map, 100);
  EXPECT_EQ(g.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/portal"), 1);
  // Beside portal 1 of the town, whose sprite is mirrored: 0.8 to its right.
  engine::Object* arrival = PortalObject(g.world(), 1);
  engine::Object* newPlayer = g.world().Find("Player(Clone)");
  ASSERT_TRUE(arrival && newPlayer);
  // The offset is measured from the portal, with 0.05 to spare for the two frames stepped since
  // arrival.
  EXPECT_NEAR(newPlayer->position().x, arrival->position().x + 0.8f, 0.05f);
  EXPECT_EQ(field::MapName::Instance()->text()->text, "Willow Village");
}

// Only the displayed name depends on the language; the scene reached is the same Map00113 as in
// English.
TEST(GameWalk, InKoreanTheMapsAreNamedInKorean) {
  GameHarness g(true, "Korean");
  g.runner.Step(1);
  g.world().FindObjectOfType<core::Slots>()->Play(0);
  ASSERT_TRUE(g.StepUntilScene("Map00113"));
  EXPECT_EQ(field::MapName::Instance()->text()->text, "초보자의 초원");
}

}  // namespace
