#include "app/GameRuntime.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveCipher.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/OpenAudio.h"
#include "platform/engine/Config.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/storage/SqlitePreferences.h"
#include "scenes/GameSession.h"
#include "tables/GameContent.h"

namespace app {
namespace {

// A preferences file that cannot be opened (damaged pages, for one) still holds the
// player's save: the run gets a store that fails every read and write, so the save
// is reported as unreadable and never taken for a new player's empty one.
std::shared_ptr<storage::Preferences> OpenPreferences(const std::filesystem::path& folder) {
  try {
    storage::DataFolder::Ensure(folder);
    return storage::SqlitePreferences::Open(storage::DataFolder::PreferencesFile(folder));
  } catch (const std::exception& e) {
    std::fprintf(stderr,
                 "Quomb RPG: the preferences cannot be opened (%s); they are kept as they are "
                 "and this run saves nothing\n",
                 e.what());
    return storage::MemoryPreferences::Unusable(e.what());
  }
}

std::shared_ptr<const core::SaveCipher> Cipher(const engine::Config& config) {
  try {
    return std::make_shared<const core::SaveCipher>(core::SaveCipher::FromConfig(config));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Quomb RPG: the save cipher settings are wrong (%s); nothing is saved\n",
                 e.what());
    return nullptr;
  }
}

std::string Listed(const std::vector<std::filesystem::path>& folders) {
  std::string list;
  for (const auto& folder : folders) list += (list.empty() ? "" : ", ") + folder.string();
  return list.empty() ? "nowhere" : list;
}

}  // namespace

bool FindContent(bool announce) {
  const storage::ContentLocator& content = tables::GameContent();
  if (!content.found()) {
    std::fprintf(stderr,
                 "Quomb RPG: no content folder holds %s (looked in %s); set QUOMB_CONTENT to "
                 "the folder that does\n",
                 tables::kContentAssetName, Listed(content.searched()).c_str());
    return false;
  }
  if (announce) std::printf("Quomb RPG: content from %s.\n", Listed(content.roots()).c_str());
  return true;
}

GameRuntime::GameRuntime() = default;
GameRuntime::~GameRuntime() = default;
GameRuntime::GameRuntime(GameRuntime&&) noexcept = default;
GameRuntime& GameRuntime::operator=(GameRuntime&&) noexcept = default;

GameRuntime StartGame(engine::World& world, const engine::Config& config, bool sound, bool loadSave,
                      std::function<void()> liveUpdate) {
  GameRuntime runtime;
  runtime.physics = physics::PhysicsWorld::Attach(world);
  audio::AudioOptions audioOptions;
  audioOptions.enabled = sound;
  audioOptions.soundRoots = tables::SoundFolders();
  runtime.audio = audio::OpenAudio(audioOptions);
  scenes::GameSessionOptions options;
  options.audio = runtime.audio;
  options.dataFolder = storage::DataFolder::Resolve(config.GetString("dataFolder"));
  options.preferences = OpenPreferences(options.dataFolder);
  options.cipher = Cipher(config);
  options.language = services::Device::Desktop()->SystemLanguage();
  options.loadSave = loadSave;
  options.liveUpdate = std::move(liveUpdate);
  runtime.root = scenes::InstallGameRoot(world, options);
  runtime.dataFolder = options.dataFolder;
  runtime.preferences = options.preferences;
  return runtime;
}

}  // namespace app
