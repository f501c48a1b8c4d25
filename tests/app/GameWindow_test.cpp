// The game in a real window (Xvfb in CI), entered at "Slots": a screenshot shows
// the slot cells with their levels, then, after a tap on a cell, map 113 with its
// ground, a portal, the monsters' stand-ins and the map-name banner. It runs with an
// empty art folder, so that every sprite is the stand-in a missing picture falls back
// to; ArtWindow_test.cpp shows the drawn art.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/AppWindow.h"
#include "core/save/Database.h"
#include "core/save/SaveCipher.h"
#include "core/screens/Slots.h"
#include "field/maps/MapName.h"
#include "field/maps/Portal.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/video/Camera.h"
#include "platform/video/Screen.h"
#include "platform/video/SdlBackend.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "tests/app/WindowChecks.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

// A world object's screen box, for its size in world units.
Box WorldBox(const video::Camera& camera, engine::Vec3 at, float w, float h) {
  engine::Vec2 a = camera.WorldToDraw({at.x - w / 2, at.y + h / 2, 0});
  engine::Vec2 b = camera.WorldToDraw({at.x + w / 2, at.y - h / 2, 0});
  return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
          static_cast<int>(b.y)};
}

TEST(GameWindow, SlotsThenTheStartMapWithItsGroundPortalMonstersAndBanner) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::TempDir noArt("quomb-no-art");
  testing_support::GameInWindow game(noArt.path());
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  auto& window = game.window;
  core::Database* db = game.db;
  auto saved = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
  saved->id = 1;
  saved->lv = 27;
  saved->map = 113;
  db->slots.push_back(saved);
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  for (int i = 0; i < 3; ++i) world.Tick(1.0 / 60);

  auto* slots = world.FindObjectOfType<core::Slots>();
  ASSERT_NE(slots, nullptr);
  auto level = [&](int i) { return slots->slots[i]->children()[1]->GetComponent<ui::Text>(); };
  EXPECT_EQ(level(0)->text, "Lv.1");
  EXPECT_EQ(level(1)->text, "Lv.27");
  auto cellsShot = testing_support::Shoot(world, *window);
  ASSERT_TRUE(cellsShot);
  const video::Screenshot& cells = *cellsShot;
  testing_support::SaveForPeople(cells, "quomb-slots");
  for (int i = 0; i < 3; ++i) {
    Box cell = BoxOf(*slots->slots[i]);
    EXPECT_GT(CountNear(cells, cell, {0.2f, 0.3f, 0.45f, 1}), 40000) << "cell " << i;
    EXPECT_GT(Ink(cells, BoxOf(level(i)->object()), {0.2f, 0.3f, 0.45f, 1}), 40)
        << "the level of cell " << i << " is written";
  }

  slots->Play(0);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) world.Tick(1.0 / 60);
    return world.ActiveSceneName() == "Map00113";
  }());
  // The banner fades in over 1.8 s and holds for 1 s.
  for (int i = 0; i < 130; ++i) world.Tick(1.0 / 60);
  auto mapShot = testing_support::Shoot(world, *window);
  ASSERT_TRUE(mapShot);
  const video::Screenshot& map = *mapShot;
  testing_support::SaveForPeople(map, "quomb-map00113");
  const video::Camera* camera = video::Camera::Main(world);
  ASSERT_NE(camera, nullptr);

  Box screen{0, 0, video::kScreenWidth, video::kScreenHeight};
  EXPECT_GT(CountNear(map, screen, {0.3f, 0.55f, 0.25f, 1}, 10), 3000) << "the ground strip";
  EXPECT_GT(CountNear(map, screen, {0.85f, 0.3f, 0.35f, 1}, 10), 200) << "monster stand-ins";
  int portalPixels = 0;
  for (auto* p : world.FindObjectsOfType<field::Portal>())
    portalPixels += CountNear(map, WorldBox(*camera, p->object().position(), 1, 1.6f),
                              {0.55f, 0.35f, 0.95f, 1});
  EXPECT_GT(portalPixels, 1000) << "the exit portal is in view";
  auto* banner = field::MapName::Instance();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->text()->text, "Beginner's Meadow");
  EXPECT_GT(banner->text()->color.a, 0.9f);
  EXPECT_GT(Ink(map, BoxOf(banner->text()->object()), {0.1f, 0.1f, 0.15f, 1}), 100)
      << "the banner's name is drawn";
}

}  // namespace
