/*
 * Builds a playable game on a headless runner: it attaches physics, silent audio, in-memory
 * preferences and an event system, installs the game root, registers the scenes and, unless told
 * not to, loads the slot screen. The harness shares the audio and preferences with the session, so
 * a test can read what the game did to them. Input is only queued by Key; the game moves on when
 * the runner is stepped.
 */
#pragma once

#include <memory>
#include <string>

#include "core/save/Database.h"
#include "core/save/SaveCipher.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"

namespace gametest {

// The whole game headless: physics, input, the kept services and every scene,
// entered at "Slots" as the app does until the start-up chain leads there.
struct GameHarness {
  // Stays first: members are initialised in declaration order, and physics and system both need
  // its world.
  engine::HeadlessRunner runner;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(runner.world());
  std::shared_ptr<audio::NullAudio> audio = std::make_shared<audio::NullAudio>();
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  engine::Object* system = ui::InstallEventSystem(runner.world());
  engine::Object* root = nullptr;

  explicit GameHarness(bool enterSlots = true, std::string language = "English") {
    scenes::GameSessionOptions options;
    options.language = std::move(language);
    options.audio = audio;
    options.preferences = prefs;
    options.cipher = std::make_shared<const core::SaveCipher>(
        "a71bac61cb85a44b0b2ff4f7f57110fe",
        crypto::Bytes{0x53, 0xb0, 0x5e, 0x84, 0x1c, 0x50, 0x48, 0xf0});
    options.loadSave = false;
    root = scenes::InstallGameRoot(world(), options);
    scenes::RegisterGameScenes(world());
    // Without this load a test must enter a scene itself.
    if (enterSlots) runner.Load(scenes::kSlotsScene);
  }

  engine::World& world() { return runner.world(); }
  core::Database& db() { return *root->GetComponent<core::Database>(); }
  input::Input& in() { return *system->GetComponent<input::Input>(); }
  void Key(input::Key key, bool down) { in().Inject(input::KeyEvent{key, down, false}); }
  // Counts 60 frames to the second and rounds to the nearest: 0.2 gives 12.
  void Seconds(double s) { runner.Step(static_cast<int>(s * 60 + 0.5)); }
  bool StepUntilScene(const std::string& name, int maxFrames = 600) {
    return runner.StepUntil([&] { return world().ActiveSceneName() == name; }, maxFrames);
  }
};

}  // namespace gametest
