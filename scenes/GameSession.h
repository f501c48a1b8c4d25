#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace audio {
class AudioBackend;
}
namespace core {
class SaveCipher;
}
namespace engine {
class Object;
class World;
}  // namespace engine
namespace loc {
class TermTable;
}
namespace storage {
class Preferences;
}

namespace scenes {

// What the game's kept services are made from. Every member may stay empty: a null
// sound output, preferences in memory, no save written, the shipped term table.
struct GameSessionOptions {
  std::shared_ptr<audio::AudioBackend> audio;
  std::shared_ptr<storage::Preferences> preferences;
  std::shared_ptr<const core::SaveCipher> cipher;
  std::filesystem::path dataFolder;
  std::shared_ptr<const loc::TermTable> terms;
  std::string language = "English";  // by its English name; one the table lacks is English
  bool loadSave = true;              // read the stored save before "Slots"
  // The table store's live update (development builds, when switched on): it runs
  // first, so that the services copy the replaced tables, not the ones it replaces.
  std::function<void()> liveUpdate;
};

// The kept object "GameRoot" with the services every scene of the game calls: the
// localisation manager, Database with the item store, and the music and effects.
// The start-up chain builds these in the boot scene once it reaches "Slots"; until
// then the app and the tests install them here and enter "Slots" directly.
engine::Object* InstallGameRoot(engine::World& world, const GameSessionOptions& options);

}  // namespace scenes
