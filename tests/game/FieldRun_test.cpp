// The character in shipped maps, the whole game headless, driven by the desktop keys:
// walk to a wall, jump and dash in the start meadow; teleport up onto a platform, walk
// and teleport down in map 101; die and return to town; and the camera's view inside
// the map's bounds all the while.
#include <gtest/gtest.h>

#include "core/screens/PanelManager.h"
#include "field/camera/CameraWall.h"
#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "field/player/PlayerExp.h"
#include "field/player/PlayerJump.h"
#include "field/player/Player_Teleport.h"
#include "field/stats/Stat.h"
#include "field/stats/StatInputs.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/video/Camera.h"
#include "progression/collections/Card.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

constexpr float kGround = 1;  // the floor of the generated maps
constexpr float kStand = field::Player_Teleport::kStandHeight;

struct MapRun : GameHarness {
  engine::Object* hero = nullptr;
  int outOfBounds = 0;

  // The character wears nothing, so that it moves and fights on the base stats alone.
  explicit MapRun(int map, int level = 1) {
    hero = EnterMap({.level = level, .map = map});
    db().slot->equipInfo.clear();
  }

  field::PlayerJump& jump() { return *hero->GetComponent<field::PlayerJump>(); }
  // Frames of the game at 60 a second, checking the camera's view after each.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runner.Step(1);
      if (!ViewInside()) ++outOfBounds;
    }
  }
  bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void Press(input::Key key) {
    Key(key, true);
    Frames(2);
    Key(key, false);
    Frames(1);
  }
  // The view keeps inside the walls: from the left and bottom edges always, and from
  // the right and top ones where the map is wider or taller than the view.
  bool ViewInside() {
    const field::MapManager* maps = field::MapManager::Instance();
    const video::Camera* camera = video::Camera::Main(world());
    if (!maps || !camera || world().ActiveSceneName().rfind("Map", 0) != 0) return true;
    const engine::Vec3 c = camera->object().position();
    const float hw = field::CameraWall::kHalfWidth, hh = field::CameraWall::kHalfHeight;
    const float e = 1e-3f;
    bool inside = c.x - hw >= maps->Wall_Left() - e && c.y - hh >= maps->Wall_Down() - e;
    if (maps->Wall_Right() - maps->Wall_Left() >= 2 * hw)
      inside = inside && c.x + hw <= maps->Wall_Right() + e;
    if (maps->Wall_Up() - maps->Wall_Down() >= 2 * hh)
      inside = inside && c.y + hh <= maps->Wall_Up() + e;
    return inside;
  }
};

TEST(FieldRun, InTheStartMeadowWalkToTheWallThenJumpAndDash) {
  MapRun r(113);
  ASSERT_NE(r.hero, nullptr);
  ASSERT_TRUE(r.FramesUntil([&] { return r.jump().stand; }, 120));
  r.Key(input::Key::Right, true);
  ASSERT_TRUE(r.FramesUntil([&] { return r.hero->position().x >= 9.64f; }, 60 * 6));
  r.Frames(30);
  const field::MapManager& maps = *field::MapManager::Instance();
  EXPECT_NEAR(r.hero->position().x, maps.Wall_Right() - 0.1f - 0.25f, 1e-3) << "held at the wall";
  r.Press(input::Key::Space);
  EXPECT_EQ(r.jump().jumpCount, 1);
  r.Frames(10);
  r.Press(input::Key::Space);
  EXPECT_EQ(r.jump().jumpCount, 2) << "the air dash";
  // The clamp comes before the step's motion: the dash pushes past it by a step at most.
  const float clamp = maps.Wall_Right() - 0.1f - 0.25f;
  for (int i = 0; i < 10; ++i) {
    r.Frames(1);
    EXPECT_LE(r.hero->position().x, clamp + 7 * 0.02f + 1e-3f);
  }
  r.Key(input::Key::Right, false);
  ASSERT_TRUE(r.FramesUntil([&] { return r.jump().stand; }, 120));
  EXPECT_EQ(r.jump().jumpCount, 0);
  r.Frames(2);
  EXPECT_NEAR(r.hero->position().x, clamp, 1e-3) << "back at the wall once landed";
  EXPECT_NEAR(r.hero->position().y, kGround + kStand, 0.03f);
  EXPECT_EQ(r.outOfBounds, 0);
  // A map narrower than the view is shown from its left edge.
  EXPECT_FLOAT_EQ(video::Camera::Main(r.world())->object().position().x,
                  maps.Wall_Left() + field::CameraWall::kHalfWidth);
}

TEST(FieldRun, InMap101TeleportUpOntoAPlatformWalkAndTeleportDown) {
  MapRun r(101);
  ASSERT_NE(r.hero, nullptr);
  ASSERT_TRUE(r.FramesUntil([&] { return r.jump().stand; }, 120));
  r.Key(input::Key::Right, true);
  ASSERT_TRUE(r.FramesUntil([&] { return r.hero->position().x >= 8; }, 60 * 4));
  r.Key(input::Key::Right, false);
  r.Frames(2);
  r.Press(input::Key::E);
  EXPECT_NEAR(r.hero->position().y, kGround + 2.4f + kStand, 0.03f) << "on the first platform";
  r.Frames(40);
  r.Key(input::Key::Right, true);  // along the platform, out from under the one above
  ASSERT_TRUE(r.FramesUntil([&] { return r.hero->position().x >= 14; }, 60 * 4));
  r.Key(input::Key::Right, false);
  r.Frames(2);
  EXPECT_TRUE(r.jump().stand) << "walked along it";
  EXPECT_NEAR(r.hero->position().y, kGround + 2.4f + kStand, 0.03f);
  r.Press(input::Key::Q);
  EXPECT_NEAR(r.hero->position().y, kGround + kStand, 0.03f) << "back on the floor";
  r.Frames(40);
  EXPECT_TRUE(r.jump().stand);
  // Twice up where the third platform lies over the first.
  r.Key(input::Key::Left, true);
  ASSERT_TRUE(r.FramesUntil([&] { return r.hero->position().x <= 11; }, 60 * 4));
  r.Key(input::Key::Left, false);
  r.Frames(2);
  r.Press(input::Key::E);
  r.Frames(35);
  r.Press(input::Key::E);
  EXPECT_NEAR(r.hero->position().y, kGround + 4.8f + kStand, 0.03f) << "on the top platform";
  r.Frames(35);
  r.Press(input::Key::E);
  EXPECT_NEAR(r.hero->position().y, kGround + 4.8f + kStand, 0.03f) << "nothing above: too far";
  EXPECT_EQ(r.outOfBounds, 0);
}

TEST(FieldRun, ADefeatCostsExperienceAndTheGameOverButtonGoesToTown) {
  MapRun r(101, 5);
  ASSERT_NE(r.hero, nullptr);
  r.db().slot->exp = 50;
  r.hero->GetComponent<field::Player>()->Die();
  EXPECT_EQ(r.db().slot->exp, 50 - 3);
  EXPECT_EQ(r.db().slot->map, 100);
  engine::Object* panel = core::PanelManager::Instance()->Panel_GameOver.Get();
  ASSERT_TRUE(panel && panel->activeSelf());
  r.Frames(30);
  panel->FindChild("Recall")->GetComponent<ui::Button>()->Click();
  ASSERT_TRUE(r.StepUntilScene("Map00100"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(r.db().slot->hp, 50);
  r.Frames(30);
  EXPECT_FALSE(r.player()->die) << "the town's character lives";
}

// The writers of the stats' inputs live in the kept interface; the stats are made
// anew in each map and must still see them.
TEST(FieldRun, TheStatsInputsSurviveAMapChange) {
  MapRun r(113);
  ASSERT_NE(r.hero, nullptr);
  for (int n : progression::Card::Numbers()) {  // seven cards complete
    if (r.db().card.size() == 7) break;
    r.db().card.emplace_back(n, 500);
  }
  auto row =
      r.items().equipmentDB.Find([](const tables::EquipmentTable& e) { return e.speed == 0; });
  ASSERT_TRUE(row);
  r.db().slot->equipInfo.push_back(std::make_shared<tables::EquipmentInfo>(
      row->id, r.items().NewUid(), 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{{8, 20}}));
  r.Frames(2);
  EXPECT_FLOAT_EQ(field::Stat::Instance()->exp, 107);
  EXPECT_FLOAT_EQ(field::Stat::Instance()->speed, 120);
  const field::Stat* before = field::Stat::Instance();
  field::MapManager::Instance()->Transport(100, 0);
  ASSERT_TRUE(r.StepUntilScene("Map00100"));
  r.Frames(2);
  ASSERT_NE(field::Stat::Instance(), before) << "a new map, new stats";
  EXPECT_FLOAT_EQ(field::Stat::Instance()->exp, 107);
  EXPECT_FLOAT_EQ(field::Stat::Instance()->speed, 120);
  ASSERT_TRUE(field::StatInputs::Instance()->costume);
}

}  // namespace
