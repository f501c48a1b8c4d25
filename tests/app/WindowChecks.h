#pragma once

// What the window tests read off a screenshot, shared so that every window test
// measures boxes and colours the same way.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppWindow.h"
#include "core/save/Database.h"
#include "core/screens/Slots.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/Screen.h"
#include "platform/video/SdlBackend.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"

namespace testing_support {

struct Box {
  int left, top, right, bottom;  // canvas pixels, origin top-left
};

// The canvas-pixel box of a widget on an interface canvas.
inline Box BoxOf(const engine::Object& o) {
  auto corners = o.GetComponent<ui::RectTransform>()->WorldCorners();
  return {static_cast<int>(std::lround(corners[0].x)),
          static_cast<int>(std::lround(video::kScreenHeight - corners[2].y)),
          static_cast<int>(std::lround(corners[2].x)),
          static_cast<int>(std::lround(video::kScreenHeight - corners[0].y))};
}

// The pixels a box covers.
inline int Area(Box b) {
  return (b.right - b.left) * (b.bottom - b.top);
}

// The game's kept root in a real, software-drawn window with its scenes registered,
// before any is loaded and without a save; `window` is empty when it cannot open
// (`error` says why).
struct GameInWindow {
  engine::World world;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(world);
  std::string error;
  std::unique_ptr<app::AppWindow> window;
  core::Database* db = nullptr;

  // Sprites come from the given art folder; without one, from the game's own art.
  explicit GameInWindow(const std::filesystem::path& artRoot = {}) {
    ui::InstallEventSystem(world);
    video::WindowOptions windowOptions;
    windowOptions.software = true;
    windowOptions.artRoot = artRoot;
    window = app::AppWindow::Open(world, error, windowOptions);
    if (!window) return;
    scenes::GameSessionOptions options;
    options.audio = std::make_shared<audio::NullAudio>();
    options.loadSave = false;
    db = scenes::InstallGameRoot(world, options)->GetComponent<core::Database>();
    scenes::RegisterGameScenes(world);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
  }
  // From "Slots", plays the first slot (`chosen` then shapes its character) and steps
  // onto map 113, past its fade and its name's banner.
  bool EnterStartMap(const std::function<void()>& chosen = {}) {
    if (!world.LoadSceneNow(scenes::kSlotsScene)) return false;
    Frames(3);
    world.FindObjectOfType<core::Slots>()->Play(0);
    if (chosen) chosen();
    for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) Frames(1);
    Frames(150);
    return world.ActiveSceneName() == "Map00113";
  }
};

inline bool Near(uint32_t argb, engine::Color c, int tolerance) {
  auto channel = [&](int shift, float v) {
    int got = static_cast<int>((argb >> shift) & 0xFF);
    return std::abs(got - static_cast<int>(std::lround(v * 255))) <= tolerance;
  };
  return channel(16, c.r) && channel(8, c.g) && channel(0, c.b);
}

// The pixels of the box within the tolerance of the colour.
inline int CountNear(const video::Screenshot& shot, Box b, engine::Color c, int tolerance = 24) {
  int n = 0;
  for (int y = std::max(0, b.top); y < std::min(shot.h, b.bottom); ++y)
    for (int x = std::max(0, b.left); x < std::min(shot.w, b.right); ++x)
      if (Near(shot.At(x, y), c, tolerance)) ++n;
  return n;
}

// The pixels of the box that differ from the colour around a text: something is written.
inline int Ink(const video::Screenshot& shot, Box b, engine::Color back) {
  int n = 0;
  for (int y = std::max(0, b.top); y < std::min(shot.h, b.bottom); ++y)
    for (int x = std::max(0, b.left); x < std::min(shot.w, b.right); ++x)
      if (!Near(shot.At(x, y), back, 40)) ++n;
  return n;
}

// Kept in the temporary folder for a person to look at, named by process so that
// parallel runs never collide.
inline void SaveForPeople(const video::Screenshot& shot, const std::string& stem) {
  auto file =
      std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(getpid()) + ".png");
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(shot.pixels.data()), shot.w, shot.h,
                                         32, shot.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  std::printf("screenshot: %s\n", file.c_str());
}

// Draws one more frame and returns what the window showed.
inline std::optional<video::Screenshot> Shoot(engine::World& world, app::AppWindow& window) {
  window.backend().RequestScreenshot();
  world.Tick(1.0 / 60);
  return window.backend().TakeScreenshot();
}

}  // namespace testing_support
