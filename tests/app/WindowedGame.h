#pragma once

// The whole game in a real window at its slot screen, with the saved characters a
// test gives: what the game's window tests start from.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppWindow.h"
#include "core/save/Database.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "tables/saved/SlotList.h"

namespace windowtest {

struct WindowedGame {
  engine::World world;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(world);
  std::unique_ptr<app::AppWindow> window;
  core::Database* db = nullptr;
  std::string error;

  // Software drawing, sprites from the given art folder (empty: the game's own art).
  // False, with the reason in error, when the window or the slot screen cannot open.
  bool Open(const std::vector<std::shared_ptr<tables::SlotList>>& saved,
            const std::filesystem::path& artRoot = {}) {
    ui::InstallEventSystem(world);
    video::WindowOptions windowOptions;
    windowOptions.software = true;
    windowOptions.artRoot = artRoot;
    window = app::AppWindow::Open(world, error, windowOptions);
    if (!window) return false;
    scenes::GameSessionOptions options;
    options.audio = std::make_shared<audio::NullAudio>();
    options.loadSave = false;
    db = scenes::InstallGameRoot(world, options)->GetComponent<core::Database>();
    for (const auto& slot : saved) db->slots.push_back(slot);
    scenes::RegisterGameScenes(world);
    if (!world.LoadSceneNow(scenes::kSlotsScene)) error = "the slot screen did not load";
    return error.empty();
  }

  void Ticks(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(1.0 / 60);
  }
  // Ticks until the scene is the active one, for at most ten seconds of frames.
  bool TickUntilScene(const std::string& scene) {
    for (int i = 0; i < 600 && world.ActiveSceneName() != scene; ++i) world.Tick(1.0 / 60);
    return world.ActiveSceneName() == scene;
  }
};

}  // namespace windowtest
