// The character in map 113 in a real window (Xvfb in CI): standing with the stick and
// the buttons drawn, then in the air after a press of Space, then at the right wall
// after holding Right. The screenshots are kept for a person to look at. It runs with
// an empty art folder: the figure is its stand-in, whose colour and shape show the pose.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppWindow.h"
#include "core/save/Database.h"
#include "core/screens/Slots.h"
#include "field/controls/Controller.h"
#include "field/maps/MapManager.h"
#include "field/player/PlayerJump.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "platform/video/Camera.h"
#include "platform/video/SpriteRenderer.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "tests/app/WindowChecks.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Box;
using testing_support::BoxOf;

constexpr engine::Color kFigure{0.95f, 0.8f, 0.3f, 1};  // the basic costume, standing

// The figure's colour closely: the ground and hills are other greens and yellows.
int CountFigure(const video::Screenshot& shot, Box b, engine::Color c) {
  return testing_support::CountNear(shot, b, c, 12);
}

// Pixels in the box unlike the colour around them: something is drawn there.
int Drawn(const video::Screenshot& shot, Box b, uint32_t around) {
  int n = 0;
  for (int y = std::max(0, b.top); y < std::min(shot.h, b.bottom); ++y)
    for (int x = std::max(0, b.left); x < std::min(shot.w, b.right); ++x)
      if ((shot.At(x, y) & 0xFFFFFF) != (around & 0xFFFFFF)) ++n;
  return n;
}

// The screen box of the figure: its sprite's size around its pivot.
Box FigureBox(const video::Camera& camera, const engine::Object& player) {
  const auto* s = player.GetComponent<video::SpriteRenderer>();
  const engine::Vec3 p = player.position();
  engine::Vec2 a = camera.WorldToDraw({p.x - s->size.x / 2, p.y + (1 - s->pivot.y) * s->size.y, 0});
  engine::Vec2 b = camera.WorldToDraw({p.x + s->size.x / 2, p.y - s->pivot.y * s->size.y, 0});
  return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
          static_cast<int>(b.y)};
}

TEST(FieldWindow, TheCharacterStandsJumpsAndWalksToTheWallWithTheControlsDrawn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  engine::World world;
  auto physics = physics::PhysicsWorld::Attach(world);
  engine::Object* system = ui::InstallEventSystem(world);
  std::string error;
  testing_support::TempDir noArt("quomb-no-art");
  video::WindowOptions windowOptions;
  windowOptions.software = true;
  windowOptions.artRoot = noArt.path();
  auto window = app::AppWindow::Open(world, error, windowOptions);
  ASSERT_TRUE(window) << error;
  scenes::GameSessionOptions options;
  options.audio = std::make_shared<audio::NullAudio>();
  options.loadSave = false;
  scenes::InstallGameRoot(world, options);
  scenes::RegisterGameScenes(world);
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  world.Tick(1.0 / 60);
  world.FindObjectOfType<core::Slots>()->Play(0);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
  };
  for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) frames(1);
  ASSERT_EQ(world.ActiveSceneName(), "Map00113");
  frames(60);  // past the fade-in, the character on the ground
  engine::Object* player = field::MapManager::Instance()->player();
  ASSERT_NE(player, nullptr);
  auto* jump = player->GetComponent<field::PlayerJump>();
  ASSERT_TRUE(jump->stand);
  const video::Camera& camera = *video::Camera::Main(world);
  auto* input = system->GetComponent<input::Input>();

  auto standing = testing_support::Shoot(world, *window);
  ASSERT_TRUE(standing);
  testing_support::SaveForPeople(*standing, "quomb-field-standing");
  const Box figure = FigureBox(camera, *player);
  EXPECT_GT(CountFigure(*standing, figure, kFigure), 1500) << "the figure where the player is";
  field::Controller& controls = *field::Controller::Instance();
  const uint32_t sky = standing->At(640, 40);
  for (const char* name : {"JoyStick", "Jump", "TeleportUp", "TeleportDown", "HpPotion", "MpPotion",
                           "Skill0", "Skill7"}) {
    const engine::Object* widget = nullptr;
    world.ForEachObject([&](engine::Object& o) {
      if (o.name == name && o.parent() == &controls.object()) widget = &o;
      return widget == nullptr;
    });
    ASSERT_NE(widget, nullptr) << name;
    const Box b = BoxOf(*widget);
    EXPECT_GT(Drawn(*standing, b, sky), (b.right - b.left) * (b.bottom - b.top) / 3) << name;
  }

  input->Inject(input::KeyEvent{input::Key::Space, true, false});
  frames(2);
  input->Inject(input::KeyEvent{input::Key::Space, false, false});
  frames(10);
  ASSERT_EQ(jump->jumpCount, 1);
  auto inTheAir = testing_support::Shoot(world, *window);
  ASSERT_TRUE(inTheAir);
  testing_support::SaveForPeople(*inTheAir, "quomb-field-jump");
  const Box air = FigureBox(camera, *player);
  EXPECT_LT(air.bottom, figure.bottom - 40) << "drawn higher up";
  EXPECT_LT(CountFigure(*inTheAir, figure, kFigure), 300) << "no longer where it stood";
  EXPECT_GT(Drawn(*inTheAir, air, sky), 800) << "the figure in its jump pose";

  frames(60);
  input->Inject(input::KeyEvent{input::Key::Right, true, false});
  for (int i = 0; i < 60 * 6 && player->position().x < 9.6f; ++i) frames(1);
  frames(20);
  input->Inject(input::KeyEvent{input::Key::Right, false, false});
  frames(10);
  auto atTheWall = testing_support::Shoot(world, *window);
  ASSERT_TRUE(atTheWall);
  testing_support::SaveForPeople(*atTheWall, "quomb-field-wall");
  const Box wall = FigureBox(camera, *player);
  EXPECT_GT(wall.left, figure.left + 500) << "far to the right of where it stood";
  EXPECT_GT(CountFigure(*atTheWall, wall, kFigure), 1500) << "standing again, at the wall";
}

}  // namespace
