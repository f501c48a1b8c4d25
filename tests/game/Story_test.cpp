// The story, the guide, the world map and the town NPCs as the scenes build them.
#include <gtest/gtest.h>

#include <string>

#include "field/maps/MapManager.h"
#include "field/maps/Teleport.h"
#include "field/maps/WorldMap.h"
#include "field/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/video/Camera.h"
#include "progression/content/Craft.h"
#include "progression/guide/Guide.h"
#include "progression/story/Story_Main.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Object;
using progression::Story_Main;

// Plays the story, town NPC, teleport and guide flows in a running game, with taps injected as
// pointer events at the place where an object is drawn. InGame enters a map on construction, and
// its helpers turn objects into screen points and step the frames that a tap needs. Progress is
// then read from the game's singletons, their canvases and the saved slot. An unaccepted story
// offer stays open over the map, so the tests accept it before they tap anything else.
struct InGame : testing_support::GameHarness {
  explicit InGame(int map = field::MapRules::kStartMap, int level = 12) {
    EXPECT_NE(EnterMap({.level = level, .map = map}), nullptr);
  }
  Story_Main& story() { return *Story_Main::Instance(); }
  bool StoryOpen() { return story().object().GetComponent<ui::Canvas>()->enabled(); }
  // UI objects give the midpoint of two opposite corners, so corners at (100, 40) and (300, 80)
  // are tapped at (200, 60). Objects without a RectTransform are projected through the main
  // camera, so the point holds only while neither they nor the camera move.
  engine::Vec2 ScreenOf(const Object& o) {
    const auto* rect = o.GetComponent<ui::RectTransform>();
    if (rect) {
      auto c = rect->WorldCorners();
      return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    return video::Camera::Main(world())->WorldToScreenPoint(o.position()).xy();
  }
  // Press and release fall in separate frames, so one tap advances the game by two steps.
  void ClickAt(engine::Vec2 at) {
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Move, at, {}});
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Down, at, {}});
    runner.Step(1);
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Up, at, {}});
    runner.Step(1);
  }
  // Through the offer's pages to its accept button, as a player taps them.
  void AcceptOffer() {
    // Each page gets a second to type before the tap on its text; the accept button is tapped only
    // after both pages.
    for (int page = 0; page < 2; ++page) {
      Seconds(1);
      ClickAt(ScreenOf(*story().desc));
    }
    ClickAt(ScreenOf(*story().buttonAccept));
  }
  field::MapManager& maps() { return *field::MapManager::Instance(); }
};

TEST(StoryScenes, TheOfferTypesOverAPortraitAtEveryMapStartUntilAccepted) {
  InGame g;
  ASSERT_NE(Story_Main::Instance(), nullptr);
  EXPECT_TRUE(g.StoryOpen());
  EXPECT_EQ(g.story().offeredStep, 100);
  g.Seconds(0.5);
  // A copy, so the text typed later cannot change the length it is compared with.
  const std::string half = g.story().text_Desc->text;
  g.Seconds(1.5);
  EXPECT_LT(half.size(), g.story().text_Desc->text.size()) << "typed over 1.5 s";
  EXPECT_EQ(g.story().characterImage->sprite.path, "Story/Portrait_1");

  // Leaves with the offer still unaccepted, which is what makes the next map offer it again.
  g.maps().Transport(101, 0);
  ASSERT_TRUE(g.StepUntilScene("Map00101"));
  g.Seconds(1);
  EXPECT_TRUE(g.StoryOpen()) << "offered again in the next map";
  g.AcceptOffer();
  EXPECT_FALSE(g.StoryOpen());
  EXPECT_EQ(g.story().currentStep, 100);
  g.Seconds(0.3);
  EXPECT_NE(g.story().text_Name->text.find("( 0/1 )"), std::string::npos);

  g.maps().Transport(100, 0);
  ASSERT_TRUE(g.StepUntilScene("Map00100"));
  g.Seconds(1);
  EXPECT_TRUE(g.StoryOpen()) << "arrived in the town: the clear dialog";
  EXPECT_EQ(g.db().slot->story_Main.front().count, 1);
}

TEST(StoryScenes, TheTownsNpcsOpenTheirServicesOnATap) {
  InGame g(100);
  g.AcceptOffer();
  auto* teleport = field::Teleport::Instance()->object().GetComponent<ui::Canvas>();
  Object* craft = g.world().Find("Craft");
  ASSERT_NE(craft, nullptr);
  g.ClickAt(g.ScreenOf(*craft));
  auto* crafting = progression::Craft::Instance();
  ASSERT_NE(crafting, nullptr);
  EXPECT_TRUE(crafting->object().GetComponent<ui::Canvas>()->enabled()) << "crafting opens";
  EXPECT_FALSE(teleport->enabled());
  // Closed by hand so that the tap on the next NPC is not made with the crafting window still up.
  crafting->object().GetComponent<ui::Canvas>()->SetEnabled(false);
  Object* npc = g.world().Find("Teleport");
  ASSERT_NE(npc, nullptr);
  g.ClickAt(g.ScreenOf(*npc));
  EXPECT_TRUE(teleport->enabled());
}

TEST(StoryScenes, NoTeleportStartsWhileTheCharacterIsDeadOrAMapChangeRuns) {
  InGame g(101, 30);
  g.AcceptOffer();
  g.db().coin = 20000;
  auto* worldMap = field::WorldMap::Instance();
  ASSERT_NE(worldMap, nullptr);
  worldMap->Open();
  worldMap->Click(102);
  g.maps().player()->GetComponent<field::Player>()->die = true;
  worldMap->NPCTeleport();
  EXPECT_EQ(g.db().coin, 20000) << "dead";
  EXPECT_EQ(g.maps().Target_Map(), 101);
  // The step's town differs from the current map 101, so an unchanged target shows that the
  // teleport was refused and not that it led here.
  g.story().currentStep = 100;  // a step on town 100, elsewhere than here
  g.story().Teleport();
  EXPECT_EQ(g.maps().Target_Map(), 101) << "the story's teleport waits too";
  EXPECT_EQ(g.db().slot->map, 101);
  g.maps().player()->GetComponent<field::Player>()->die = false;
  // No frame runs between the two calls. The trip costs 5000, so 20000 becomes 15000; a second
  // payment would leave 10000.
  worldMap->NPCTeleport();
  worldMap->NPCTeleport();
  EXPECT_EQ(g.db().coin, 15000) << "two taps in the frame pay once";
  g.runner.Step(2);
  // Another destination is chosen during the fade; the scene reached at the end is still 102, the
  // one paid for.
  worldMap->Click(104);
  worldMap->NPCTeleport();
  EXPECT_EQ(g.db().coin, 15000) << "while the fade runs";
  ASSERT_TRUE(g.StepUntilScene("Map00102"));
}

TEST(StoryScenes, TheGuideButtonAndTheWorldMapMenuIconOpenTheirWindows) {
  InGame g;
  g.AcceptOffer();
  auto* guide = progression::Guide::Instance();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->icon->activeSelf());
  g.ClickAt(g.ScreenOf(*guide->icon));
  EXPECT_TRUE(guide->object().GetComponent<ui::Canvas>()->enabled());
  guide->Back();
  Object* menu = g.world().Find("Menu");
  ASSERT_NE(menu, nullptr);
  g.ClickAt(g.ScreenOf(*menu->FindChild("Icon3")));  // the menu opens
  // Icon17 is located only after this second, so the tap goes to where the opened menu has put it.
  g.Seconds(1);
  g.ClickAt(g.ScreenOf(*menu->FindChild("Icon17")));
  EXPECT_TRUE(field::WorldMap::Instance()->object().GetComponent<ui::Canvas>()->enabled());
}

}  // namespace
