#pragma once

#include <functional>

namespace core {
class SystemManager;
}
namespace engine {
class Config;
class World;
}  // namespace engine

namespace scenes {

// What the boot scene is built with: the development switches of a development build
// (all off in a release build, whose configuration ignores them), the table store's
// live update, and the online steps. Without online steps the chain runs as far as
// the consent step and waits there.
struct BootOptions {
  bool developmentRun = false;
  bool apk_Mode = false;
  bool networkSw = false;
  bool cloud_Test = false;
  bool sheet_LiveUpdate = false;
  std::function<void()> loadLiveUpdate;
  // Puts the online steps on the manager, inside the scope that builds it.
  std::function<void(core::SystemManager&)> attachSteps;

  // The switches from the configuration, and the live update from liveUpdateAsset.
  static BootOptions FromConfig(const engine::Config& config);
};

// The boot scene: the start-up manager, kept for the run, with its eight step objects
// under it (the network watchdog on the first) and the network panel; the start-up
// screen with its status line and start button, which the next scene replaces.
//
// Kept objects: the start-up manager's object carries GameManager too, and it and
// everything under it (the time service, the online steps and their panels, the
// network panel) lives for the whole run. The game's services live on one other kept
// object, made before the boot scene: the localisation manager, Database with the
// item store beside it, and the music and effects (scenes/GameSession.h).
void BuildBootScene(engine::World& world, const BootOptions& options);
// Registers the boot scene under its name, replacing an earlier registration.
void RegisterBootScene(engine::World& world, BootOptions options);

}  // namespace scenes
