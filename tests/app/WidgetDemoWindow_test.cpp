// The real window under a display (Xvfb in CI): the widget demo is drawn, a click
// sent through SDL's event queue reaches its button, and a screenshot shows it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "app/AppWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/video/Screen.h"
#include "scenes/WidgetDemo.h"
#include "tests/app/WindowChecks.h"

// The X and GL client libraries keep allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:libgallium\n"
         "leak:libLLVM\nleak:libdbus\nleak:libSDL2\nleak:libfontconfig\n";
}

namespace {

using testing_support::Box;
using testing_support::BoxOf;

bool Near(uint32_t argb, engine::Color c) {
  return testing_support::Near(argb, c, 3);
}

void SendClick(video::SdlBackend& backend, float x, float y) {
  int wx = 0, wy = 0;
  backend.CanvasToWindow(x, y, wx, wy);
  SDL_Event e{};
  e.motion = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = backend.windowId();
  e.motion.x = wx;
  e.motion.y = wy;
  SDL_PushEvent(&e);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event b{};
    b.type = type;
    b.button.windowID = backend.windowId();
    b.button.button = SDL_BUTTON_LEFT;
    b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    b.button.clicks = 1;
    b.button.x = wx;
    b.button.y = wy;
    SDL_PushEvent(&b);
  }
}

TEST(WidgetDemoWindow, ClickOnTheButtonAndScreenshotShowTheDemo) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  engine::World world;
  scenes::RegisterWidgetDemo(world);
  ui::InstallEventSystem(world);
  std::string error;
  video::WindowOptions options;
  options.software = true;
  auto window = app::AppWindow::Open(world, error, options);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(world.LoadSceneNow(scenes::kWidgetDemoScene));
  // Past the moment a new screen takes no clicks yet.
  for (int i = 0; i < 30; ++i) world.Tick(1.0 / 60);

  auto* demo = world.FindObjectOfType<scenes::WidgetDemo>();
  ASSERT_NE(demo, nullptr);
  Box button = BoxOf(demo->button->object());
  SendClick(window->backend(), (button.left + button.right) / 2.0f,
            (button.top + button.bottom) / 2.0f);
  for (int i = 0; i < 3; ++i) world.Tick(1.0 / 60);
  EXPECT_EQ(demo->clicks, 1) << "the click handler ran once";
  EXPECT_NE(demo->clickLabel->text.find("Clicked"), std::string::npos);

  auto shot = testing_support::Shoot(world, *window);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, video::kScreenWidth);
  ASSERT_EQ(shot->h, video::kScreenHeight);
  testing_support::SaveForPeople(*shot, "quomb-widget-demo");

  std::set<uint32_t> colours(shot->pixels.begin(), shot->pixels.end());
  EXPECT_GT(colours.size(), 50u) << "the canvas is not blank";

  // The panel's colour fills its rectangle: its border band, clear of the widgets
  // inside, is all panel; just outside it is not.
  Box panel = BoxOf(*demo->panel);
  int inside = 0, wrong = 0;
  for (int y = panel.top + 2; y < panel.bottom - 2; ++y)
    for (int x = panel.left + 2; x < panel.right - 2; ++x) {
      bool band = x < panel.left + 14 || x >= panel.right - 14 || y < panel.top + 14 ||
                  y >= panel.bottom - 14;
      if (!band) continue;
      ++inside;
      if (!Near(shot->At(x, y), scenes::WidgetDemo::kPanelColor)) ++wrong;
    }
  EXPECT_GT(inside, 10000);
  EXPECT_EQ(wrong, 0) << "pixels of the panel's border band not in its colour";
  for (auto [x, y] : {std::pair{panel.left - 6, (panel.top + panel.bottom) / 2},
                      std::pair{panel.right + 6, (panel.top + panel.bottom) / 2},
                      std::pair{(panel.left + panel.right) / 2, panel.top - 6}})
    EXPECT_FALSE(Near(shot->At(x, y), scenes::WidgetDemo::kPanelColor)) << x << "," << y;

  // The button is drawn in its own colour, over the panel.
  EXPECT_TRUE(Near(shot->At(button.left + 6, button.top + 6), {0.95f, 0.75f, 0.25f, 1}));
}

}  // namespace
