// The camera's dead zone and glide, its jump during a fade, the walls of the view, and
// the background layers: their distance from the camera and the scrolling clouds.
#include "field/camera/Cameras.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/screens/FadeInOut.h"
#include "field/camera/BackgroundMove.h"
#include "field/camera/BackgroundSky.h"
#include "field/camera/CameraMove.h"
#include "field/camera/CameraWall.h"
#include "field/camera/SmoothStep.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/video/SpriteRenderer.h"

namespace {

struct View {
  // Declared first because the members below are initialised in order and take their objects from
  // its world.
  engine::HeadlessRunner runner;
  engine::Object* player = runner.world().CreateObject("Player(Clone)");
  engine::Object* camera = runner.world().CreateObject("Main Camera(Clone)");
  field::CameraMove* move = camera->AddComponent<field::CameraMove>();

  View() {
    // Target and height are set before the first step, so the camera starts at rest: 0.69 above a
    // player at height 0, with its line at 0.
    move->target = player->ref();
    camera->SetPosition({0, 0.69f, 0});
    runner.Step(1, 0.02);  // the frame time of a physics step
  }
  // Glides until it has settled: the spring, at rest at every step, closes about a
  // twentieth of the way a step.
  void Follow(int steps = 400) {
    // About 0.948 of the distance is left after a step, so 400 steps leave far less than the
    // tolerances used below.
    for (int i = 0; i < steps; ++i) move->Move();
  }
};

// The camera's line sits 0.69 below it; it stays while the player is less than 0.35
// above the line or less than 0.6 below it.
TEST(CameraMove, TheCameraMovesUpAndDownOnlyOutOfItsDeadZone) {
  struct Case {
    float playerY;
    bool moves;
  } cases[] = {{0.3f, false}, {-0.55f, false}, {0.4f, true}, {-0.65f, true}, {3, true}};
  // The line starts at 0, so the table brackets both edges: 0.3 and 0.4 around 0.35 above, -0.55
  // and -0.65 around 0.6 below.
  for (const auto& c : cases) {
    View v;
    v.player->SetPosition({2, c.playerY, 0});
    v.Follow();
    EXPECT_NEAR(v.camera->position().x, 2, 1e-3) << "across always, to " << c.playerY;
    const float y = v.camera->position().y, line = y - 0.69f;
    if (c.moves) {
      // It glides towards 0.69 above the player and rests once the player is back
      // inside the dead zone.
      EXPECT_GT(std::fabs(y - 0.69f), 0.05f) << "to " << c.playerY;
      // It stops at the edge of the dead zone and not at its goal. For a player at 0.4 the goal is
      // a height of 1.09, but the glide ends as soon as the line is past 0.4 - 0.35 = 0.05.
      EXPECT_GE(line, c.playerY - 0.35f - 0.01f) << "to " << c.playerY;
      EXPECT_LE(line, c.playerY + 0.6f + 0.01f) << "to " << c.playerY;
    } else {
      EXPECT_FLOAT_EQ(y, 0.69f) << "to " << c.playerY;
    }
    EXPECT_FLOAT_EQ(v.camera->position().z, 0);
  }
}

TEST(CameraMove, ItGlidesExceptWhileTheScreenIsNearlyBlack) {
  struct Case {
    float fade;
    bool jumps;
  } cases[] = {{0, false}, {0.79f, false}, {0.8f, true}, {1, true}};
  for (const auto& c : cases) {
    View v;
    engine::Object* black = v.runner.world().CreateObject("Fade");
    black->AddComponent<ui::Image>()->color = {0, 0, 0, c.fade};
    black->AddComponent<core::FadeInOut>();
    v.player->SetPosition({4, 3, 0});
    // A single step tells the two apart: a jump lands on (4, 3.69), the player's place plus 0.69
    // in height, while a glide has barely left its start. The jump begins at an alpha of exactly
    // 0.8.
    v.move->Move();
    const bool onGoal = std::fabs(v.camera->position().x - 4) < 1e-4 &&
                        std::fabs(v.camera->position().y - 3.69f) < 1e-4;
    EXPECT_EQ(onGoal, c.jumps) << "fade " << c.fade;
    if (!c.jumps) {
      // The bracket is the share covered in one step, about 0.052, so x comes to about 0.21 of the
      // 4. The factor 1.3636 equals 1 + 2 x 0.02 / 0.11, and 0.6955 is close to exp(-0.3636).
      EXPECT_NEAR(v.camera->position().x, 4 * (1 - 1.3636f * 0.6955f), 0.01f)
          << "one step of the spring";
    }
  }
}

TEST(CameraWall, TheViewStaysInsideTheMap) {
  struct Case {
    const char* what;
    engine::Vec2 at, expected;
  } cases[] = {
      {"a map 8 wide: always from its left edge", {3, 6}, {5.458f, 6}},
      {"the same, far right", {30, 6}, {5.458f, 6}},
      {"below the floor of the bounds", {5, 1}, {5.458f, 2.866f}},
      {"above the top", {5, 11}, {5.458f, 12 - 2.866f}},
  };
  // The expected values keep the camera 5.458 from a side and 2.866 from the floor or top. A map 8
  // wide cannot satisfy both sides, as the right one would ask for 8 - 5.458 = 2.542, and the left
  // edge wins. In height the range is 2.866 to 9.134, so 6 is left alone.
  for (const auto& c : cases) {
    engine::HeadlessRunner runner;
    engine::Object* camera = runner.world().CreateObject("Main Camera(Clone)");
    auto* wall = camera->AddComponent<field::CameraWall>();
    runner.Step(1);
    wall->left = 0;
    wall->right = 8;
    wall->down = 0;
    wall->up = 12;
    // The depth of 3 is there to show that Wall() also puts z back to 0.
    camera->SetPosition({c.at.x, c.at.y, 3});
    wall->Wall();
    EXPECT_FLOAT_EQ(camera->position().x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(camera->position().y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(camera->position().z, 0) << c.what;
  }
}

TEST(BackgroundSky, CloudStripsScrollLeftAndComeRoundAgain) {
  struct Case {
    float x, after;
  } cases[] = {
      {-13.0f, -13.003f}, {-13.057f, -13.06f + 26.12f}, {-13.07f, -13.073f + 26.12f}, {5, 4.997f}};
  // One call moves a strip 0.003 to the left, and a strip that reaches -13.06 is moved right by
  // 26.12, twice that. The overshoot is kept: -13.07 becomes -13.073 and then 13.047, so the
  // strips keep their spacing.
  for (const auto& c : cases) {
    engine::HeadlessRunner runner;
    engine::Object* back = runner.world().CreateObject("Background");
    auto* sky = back->AddComponent<field::BackgroundSky>();
    engine::Object* strip = runner.world().CreateObject("Cloud", back);
    strip->localPosition.x = c.x;
    sky->sky[0] = strip->AddComponent<video::SpriteRenderer>()->ref<video::SpriteRenderer>();
    runner.Step(1, 0.02);
    // The engine step may already have scrolled the strip, so x is set again to make MoveCloud()
    // start from the table's value.
    strip->localPosition.x = c.x;
    sky->MoveCloud();
    EXPECT_NEAR(strip->localPosition.x, c.after, 1e-4) << c.x;
  }
}

TEST(BackgroundMove, TheLayersFollowTheCameraAtADistance) {
  engine::HeadlessRunner runner;
  engine::Object* camera = runner.world().CreateObject("Main Camera(Clone)");
  camera->SetPosition({11, 4.99f, 0});
  engine::Object* back = runner.world().CreateObject("Background");
  auto* move = back->AddComponent<field::BackgroundMove>();
  move->target = camera->ref();
  runner.Step(1, 0.02);
  EXPECT_FLOAT_EQ(back->position().y, 4.99f + 0.51f) << "placed at the start";
  // One call reaches the place exactly, x being 1 less than the camera's 11, and the velocity
  // stays zero: the layer is set there and does not glide.
  move->Move();
  EXPECT_FLOAT_EQ(back->position().x, 10);
  EXPECT_FLOAT_EQ(back->position().y, 5);
  EXPECT_EQ(move->velocity, engine::Vec2{});
}

TEST(SmoothStep, ASmoothingTimeOfZeroIsTheJumpToTheGoal) {
  engine::Vec2 velocity{3, -2};
  // The velocity is passed by reference and updated. With no smoothing time the old speed must be
  // cleared too, or it would carry into the next step.
  const engine::Vec2 out = field::SmoothStep({1, 1}, {4, -5}, velocity, 0, 0.02f);
  EXPECT_EQ(out, (engine::Vec2{4, -5}));
  EXPECT_EQ(velocity, engine::Vec2{});
}

TEST(SmoothStep, TheSpringApproachesWithoutPassingTheGoal) {
  engine::Vec2 at{0, 0}, velocity;
  float last = 0;
  for (int i = 0; i < 100; ++i) {
    // The velocity is carried from step to step here, so the spring gathers speed; the checks
    // inside the loop show that it still neither passes 10 nor turns back.
    at = field::SmoothStep(at, {10, 0}, velocity, 0.11f, 0.02f);
    EXPECT_LE(at.x, 10) << i;
    EXPECT_GE(at.x, last) << i;
    last = at.x;
  }
  EXPECT_NEAR(at.x, 10, 1e-3);
  // With the spring at rest at every step, as the camera uses it.
  engine::Vec2 rest;
  // From rest, one step covers about 0.052 of the way, here about 0.52 of 10. This is the same
  // share the camera test expects.
  EXPECT_NEAR(field::SmoothStep({0, 0}, {10, 0}, rest, 0.11f, 0.02f).x,
              10 * (1 - 1.3636f * 0.6955f), 0.01f);
}

}  // namespace
