// The story, the town's NPCs, the guide and the world map in a real window (Xvfb in
// CI): map 113 with the offer typing over a portrait, town 100 with its NPCs, a bubble
// and the tracker, the guide window, and the world map with a tapped map's info.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/screens/Slots.h"
#include "field/maps/MapManager.h"
#include "field/maps/WorldMap.h"
#include "field/npc/Talk.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/guide/Guide.h"
#include "progression/story/Story_Main.h"
#include "scenes/GameScenes.h"
#include "tests/app/WindowChecks.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Area;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

constexpr engine::Color kPanel{0.07f, 0.09f, 0.14f, 1};
constexpr engine::Color kPortrait{0.5f, 0.55f, 0.6f, 1};

// The stand-in colours are checked, so the game draws with an empty art folder.
const std::filesystem::path& NoArt() {
  static testing_support::TempDir folder("quomb-no-art");
  return folder.path();
}

struct InWindow : testing_support::GameInWindow {
  InWindow() : GameInWindow(NoArt()) {}
  bool Enter() {
    if (!world.LoadSceneNow(scenes::kSlotsScene)) return false;
    Frames(3);
    world.FindObjectOfType<core::Slots>()->Play(0);
    return Reach("Map00113");
  }
  bool Reach(const std::string& scene) {
    for (int i = 0; i < 600 && world.ActiveSceneName() != scene; ++i) world.Tick(1.0 / 60);
    Frames(60);
    return world.ActiveSceneName() == scene;
  }
  std::optional<video::Screenshot> Shot(const char* stem) {
    auto shot = testing_support::Shoot(world, *window);
    if (shot) testing_support::SaveForPeople(*shot, stem);
    return shot;
  }
};

TEST(StoryWindow, TheOfferTheTownTheGuideAndTheWorldMap) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  InWindow game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());

  // The offer of step 100, typed over the portrait.
  auto* story = progression::Story_Main::Instance();
  ASSERT_NE(story, nullptr);
  game.Frames(60);
  auto offer = game.Shot("quomb-24-offer");
  ASSERT_TRUE(offer);
  const Box portrait = BoxOf(story->characterImage->object());
  const Box text = BoxOf(story->text_Desc->object());
  EXPECT_GT(CountNear(*offer, portrait, kPortrait, 20), Area(portrait) / 2) << "the portrait";
  EXPECT_GT(Ink(*offer, text, kPanel), 200) << "the typed text";

  // Accepted, then in town 100: its NPCs, a bubble and the tracker.
  story->offeredStep = 100;
  story->Process_3();
  field::MapManager::Instance()->Transport(100, 0);
  ASSERT_TRUE(game.Reach("Map00100"));
  story = progression::Story_Main::Instance();
  story->Process_2();  // past the clear dialog's lock: it may stay, the town shows beside it
  story->InfoClose();
  bool bubble = false;
  for (int i = 0; i < 60 * 14 && !bubble; ++i) {
    game.world.Tick(1.0 / 60);
    for (auto* talk : game.world.FindObjectsOfType<field::Talk>())
      if (talk->object().parent()->name == "Potion")  // the one in view
        bubble = talk->object().GetComponent<ui::Canvas>()->enabled();
  }
  EXPECT_TRUE(bubble) << "the potion NPC's bubble within 13.1 s";
  auto town = game.Shot("quomb-24-town");
  ASSERT_TRUE(town);
  EXPECT_GT(Ink(*town, BoxOf(story->text_Name->object()), {0, 0, 0, 1}), 100) << "the tracker";

  // The guide window with its rows.
  auto* guide = progression::Guide::Instance();
  ASSERT_NE(guide, nullptr);
  guide->Open();
  game.Frames(3);
  auto rows = game.Shot("quomb-24-guide");
  ASSERT_TRUE(rows);
  engine::Object* first = game.world.Find("Guide_0");
  ASSERT_NE(first, nullptr);
  EXPECT_GT(Ink(*rows, BoxOf(*first->FindChild("Name")), {0.16f, 0.2f, 0.28f, 1}), 100)
      << "the first mission's name";
  guide->Back();

  // The world map with map 102's info.
  auto* worldMap = field::WorldMap::Instance();
  worldMap->Open();
  worldMap->Click(102);
  game.Frames(3);
  auto map = game.Shot("quomb-24-worldmap");
  ASSERT_TRUE(map);
  EXPECT_GT(Ink(*map, BoxOf(worldMap->mapMonster->object()), {0, 0, 0, 1}), 100)
      << "the monsters of map 102";
}

}  // namespace
