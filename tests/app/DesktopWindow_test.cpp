// The desktop window's own behaviour around the game (run on a virtual display;
// skipped without one): its full-screen keys and what stops while it cannot be seen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/video/SdlBackend.h"

namespace {

// Counts the frames its Update and its routine see.
class FrameCounter : public engine::Component {
 public:
  int updates = 0, routineFrames = 0;
  void Start() override { StartRoutine(Count()); }
  void Update() override { ++updates; }

 private:
  // The wait comes before the increment, so the routine's count starts a frame after the routine
  // does and need not equal updates. Tests should compare differences, not the totals.
  engine::Routine Count() {
    while (true) {
      co_await engine::NextFrame();
      ++routineFrames;
    }
  }
};

// Members are destroyed in reverse order, so the window goes before the world it was opened on.
// Keep world declared first; system is also built from it.
class DesktopWindow : public ::testing::Test {
 protected:
  engine::World world;
  engine::Object* system = ui::InstallEventSystem(world);
  std::unique_ptr<app::AppWindow> window;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    video::WindowOptions options;
    options.software = true;
    std::string error;
    window = app::AppWindow::Open(world, error, options);
    ASSERT_TRUE(window) << error;
  }

  void Frame() { world.Tick(1.0 / 60); }
  input::Input& Input() { return *system->GetComponent<input::Input>(); }
  // Queues a key-down only, which is handled in the next Frame(). No key-up follows, so a key that
  // reaches the game stays held.
  void Press(SDL_Scancode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.windowID = window->backend().windowId();
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
};

TEST_F(DesktopWindow, F11AndAltEnterSwitchTheFullScreenAndReachNothingElse) {
  video::SdlBackend& backend = window->backend();
  ASSERT_FALSE(backend.fullscreen());
  // F11 turns full screen on and Alt+Enter turns it off again, so each shortcut has to work by
  // itself for the two checks to pass.
  Press(SDL_SCANCODE_F11);
  Frame();
  EXPECT_TRUE(backend.fullscreen());
  Press(SDL_SCANCODE_RETURN, KMOD_LALT);
  Frame();
  EXPECT_FALSE(backend.fullscreen());
  EXPECT_FALSE(Input().GetKey(input::Key::Return)) << "the window took Alt+Enter";
  Press(SDL_SCANCODE_RETURN);
  Frame();
  EXPECT_FALSE(backend.fullscreen()) << "Enter alone is the game's";
  EXPECT_TRUE(Input().GetKey(input::Key::Return));
}

TEST_F(DesktopWindow, WhileTheWindowCannotBeSeenOnlyTheDrawingStops) {
  auto* counter = world.CreateObject("Counter")->AddComponent<FrameCounter>();
  Frame();
  // Minimised or hidden, it is all one to the game: the window cannot be seen.
  SDL_HideWindow(window->backend().window());
  // Taken after one full frame, so Start has already run, and with the window already hidden. The
  // five frames below must then add exactly five to each count.
  const int updates = counter->updates, routineFrames = counter->routineFrames;
  // A picture comes only from a drawn frame, so an empty result after five frames shows that
  // drawing stopped.
  window->backend().RequestScreenshot();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(window->backend().TakeScreenshot()) << "nothing was drawn";
  EXPECT_EQ(counter->updates, updates + 5);
  EXPECT_EQ(counter->routineFrames, routineFrames + 5);

  SDL_ShowWindow(window->backend().window());
  window->backend().RequestScreenshot();
  Frame();
  EXPECT_TRUE(window->backend().TakeScreenshot()) << "shown again, it is drawn again";
}

}  // namespace
