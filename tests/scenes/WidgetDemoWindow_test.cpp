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

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/video/Screen.h"
#include "scenes/AppWindow.h"
#include "scenes/WidgetDemo.h"

// The X and GL client libraries keep allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:libgallium\n"
         "leak:libLLVM\nleak:libdbus\nleak:libSDL2\nleak:libfontconfig\n";
}

namespace {

struct Box {
  int left, top, right, bottom;  // canvas pixels, origin top-left
};

// The canvas-pixel box of a widget on an interface canvas.
Box BoxOf(const engine::Object& o) {
  auto corners = o.GetComponent<ui::RectTransform>()->WorldCorners();
  return {static_cast<int>(std::lround(corners[0].x)),
          static_cast<int>(std::lround(video::kScreenHeight - corners[2].y)),
          static_cast<int>(std::lround(corners[2].x)),
          static_cast<int>(std::lround(video::kScreenHeight - corners[0].y))};
}

bool Near(uint32_t argb, engine::Color c, int tolerance = 3) {
  auto channel = [&](int shift, float v) {
    int got = static_cast<int>((argb >> shift) & 0xFF);
    return std::abs(got - static_cast<int>(std::lround(v * 255))) <= tolerance;
  };
  return channel(16, c.r) && channel(8, c.g) && channel(0, c.b);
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

void Save(const video::Screenshot& shot, const std::filesystem::path& file) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(shot.pixels.data()), shot.w, shot.h,
                                         32, shot.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

TEST(WidgetDemoWindow, ClickOnTheButtonAndScreenshotShowTheDemo) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  engine::World world;
  scenes::RegisterWidgetDemo(world);
  ui::InstallEventSystem(world);
  std::string error;
  video::WindowOptions options;
  options.software = true;
  auto window = scenes::AppWindow::Open(world, error, options);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(world.LoadSceneNow(scenes::kWidgetDemoScene));
  for (int i = 0; i < 3; ++i) world.Tick(1.0 / 60);

  auto* demo = world.FindObjectOfType<scenes::WidgetDemo>();
  ASSERT_NE(demo, nullptr);
  Box button = BoxOf(demo->button->object());
  SendClick(window->backend(), (button.left + button.right) / 2.0f,
            (button.top + button.bottom) / 2.0f);
  for (int i = 0; i < 3; ++i) world.Tick(1.0 / 60);
  EXPECT_EQ(demo->clicks, 1) << "the click handler ran once";
  EXPECT_NE(demo->clickLabel->text.find("Clicked"), std::string::npos);

  window->backend().RequestScreenshot();
  world.Tick(1.0 / 60);
  auto shot = window->backend().TakeScreenshot();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, video::kScreenWidth);
  ASSERT_EQ(shot->h, video::kScreenHeight);
  // Kept for a person to look at; named by process, so that parallel runs never collide.
  auto file = std::filesystem::temp_directory_path() /
              ("quomb-widget-demo-" + std::to_string(getpid()) + ".png");
  Save(*shot, file);
  std::printf("screenshot: %s\n", file.c_str());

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
