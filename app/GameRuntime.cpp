/*
 * Assembles the services a game runs on. StartGame attaches physics to the world, opens the sound
 * output, gathers storage, texts and settings into one options object and installs the game root
 * from it.
 */
#include "app/GameRuntime.h"

#include <utility>

#include "app/StartupChecks.h"
#include "core/GameConfig.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/OpenAudio.h"
#include "platform/engine/Config.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Device.h"
#include "scenes/GameSession.h"
#include "tables/GameContent.h"

namespace app {

// Defaulted here rather than in the header, where PhysicsWorld is only declared: destroying the
// unique_ptr needs the complete type.
GameRuntime::GameRuntime() = default;
GameRuntime::~GameRuntime() = default;
GameRuntime::GameRuntime(GameRuntime&&) noexcept = default;
GameRuntime& GameRuntime::operator=(GameRuntime&&) noexcept = default;

GameRuntime StartGame(engine::World& world, const engine::Config& config,
                      const GameStorage& storage, std::shared_ptr<const loc::TermTable> terms,
                      bool sound, std::shared_ptr<services::Device> device, bool loadSave,
                      std::function<void()> liveUpdate) {
  GameRuntime runtime;
  runtime.physics = physics::PhysicsWorld::Attach(world);
  audio::AudioOptions audioOptions;
  audioOptions.enabled = sound;
  audioOptions.soundRoots = tables::SoundFolders();
  runtime.audio = audio::OpenAudio(audioOptions);
  scenes::GameSessionOptions options;
  options.audio = runtime.audio;
  options.dataFolder = storage.dataFolder;
  options.preferences = storage.preferences;
  options.cipher = storage.cipher;
  options.terms = std::move(terms);
  // Asks the desktop device even when `device` is the null one, so a headless run also uses the
  // system language.
  options.language = services::Device::Desktop()->SystemLanguage();
  options.loadSave = loadSave;
  options.device = std::move(device);
  options.storeAddress = config.GetString("storeAddress");
  options.loungeAddress = core::WebAddressSetting(config, "loungeAddress");
  options.chatInviteAddress = core::WebAddressSetting(config, "chatInviteAddress");
  // Outside development builds the devRun setting has no effect.
  options.developmentRun = engine::kDevelopmentBuild && config.GetBool("devRun");
  options.liveUpdate = std::move(liveUpdate);
  runtime.root = scenes::InstallGameRoot(world, options);
  // Copied from the options, which InstallGameRoot received without a move, so the online steps
  // share the same preferences store.
  runtime.dataFolder = options.dataFolder;
  runtime.preferences = options.preferences;
  return runtime;
}

}  // namespace app
