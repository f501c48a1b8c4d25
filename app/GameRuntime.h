#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace audio {
class AudioBackend;
}
namespace engine {
class Config;
class Object;
class World;
}  // namespace engine
namespace loc {
class TermTable;
}
namespace physics {
class PhysicsWorld;
}
namespace services {
class Device;
}
namespace storage {
class Preferences;
}

namespace app {

struct GameStorage;

// What the app owns for the game beside its world: the physics of the maps and the
// sound output, with the kept services installed from the configuration.
struct GameRuntime {
  std::unique_ptr<physics::PhysicsWorld> physics;
  std::shared_ptr<audio::AudioBackend> audio;
  engine::Object* root = nullptr;
  // The data folder and its preferences store, which the online steps share.
  std::filesystem::path dataFolder;
  std::shared_ptr<storage::Preferences> preferences;

  GameRuntime();
  ~GameRuntime();
  GameRuntime(GameRuntime&&) noexcept;
  GameRuntime& operator=(GameRuntime&&) noexcept;
};

// Installs the kept services on the storage the start-up checks opened (app/
// StartupChecks.h) with the texts of `terms` in the system language, and opens the
// sound device when `sound` is set (silence when there is none). The stored save is
// read at once only when `loadSave` is set (entering "Slots" directly); the start-up
// chain's cloud check reads it against the signed-in account. The screens reach
// `device` and the addresses `config` names. `liveUpdate`, when given, is the table
// store's live update (BootOptions): it runs before any of the kept services copies a
// table.
GameRuntime StartGame(engine::World& world, const engine::Config& config,
                      const GameStorage& storage, std::shared_ptr<const loc::TermTable> terms,
                      bool sound, std::shared_ptr<services::Device> device, bool loadSave = true,
                      std::function<void()> liveUpdate = {});

}  // namespace app
