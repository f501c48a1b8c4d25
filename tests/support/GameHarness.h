#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/Database.h"
#include "field/maps/MapRules.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/storage/MemoryPreferences.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "tables/saved/Story_MainList.h"
#include "tests/support/MapBuilder.h"

namespace field {
class Player;
}
namespace items {
class ItemDatabase;
}

namespace testing_support {

// A character to enter a map with: its slot, its level, the map it stands in and,
// when given, the story steps it has saved (the map's story selects from them).
struct CharacterSpec {
  int level = 1;
  int slot = 0;
  int map = field::MapRules::kStartMap;
  std::vector<tables::Story_MainList> story{};
};

// The whole game headless: physics, input, the kept services and every scene,
// entered at "Slots" as the app does until the start-up chain leads there.
struct GameHarness {
 private:
  void Install(bool enterSlots, std::string language, bool loadSave);

 public:
  engine::HeadlessRunner runner;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(runner.world());
  std::shared_ptr<audio::NullAudio> audio = std::make_shared<audio::NullAudio>();
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  // The device the game's screens reach: clock, battery, clipboard, browser, quitting.
  std::shared_ptr<services::NullDeviceSystem> deviceSystem =
      std::make_shared<services::NullDeviceSystem>();
  std::shared_ptr<services::Device> device = std::make_shared<services::Device>(deviceSystem);
  engine::Object* system = nullptr;
  engine::Object* root = nullptr;

  explicit GameHarness(bool enterSlots = true, std::string language = "English");
  // The game started again over the preferences of an earlier run, its save loaded as at
  // start-up, at "Slots".
  explicit GameHarness(std::shared_ptr<storage::MemoryPreferences> kept);

  engine::World& world() { return runner.world(); }
  core::Database& db() { return *root->GetComponent<core::Database>(); }
  items::ItemDatabase& items();
  input::Input& in() { return *system->GetComponent<input::Input>(); }
  void Key(input::Key key, bool down) { in().Inject(input::KeyEvent{key, down, false}); }
  void Seconds(double s) { runner.Step(static_cast<int>(s * 60 + 0.5)); }
  bool StepUntilScene(const std::string& name, int maxFrames = 600) {
    return runner.StepUntil([&] { return world().ActiveSceneName() == name; }, maxFrames);
  }

  // What the message panel says over the next seconds (frames of 1/60 s), each text
  // once, in order.
  std::vector<std::string> Said(double seconds = 1.5);

  // Adds a map described by the test beside the shipped ones.
  void AddMap(const MapSpec& spec) { RegisterMap(world(), spec); }
  // From "Slots", plays the character's slot as a player does, gives the new character
  // its level, map and any story steps given and saves, then steps until the map is entered and its
  // fade-in is over. The character's object, or nullptr when the map never came.
  engine::Object* EnterMap(const CharacterSpec& character = {});
  // The character made by the map entered last; nullptr before one.
  engine::Object* playerObject();
  field::Player* player();
};

}  // namespace testing_support
