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
namespace services {
class Device;
}
namespace storage {
class Preferences;
}

namespace scenes {

// What the game's kept services are made from. Every member may stay empty: a null
// sound output, preferences in memory, no save written, the shipped term table, a
// device held in memory and no store, lounge or chat-server address.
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
  std::shared_ptr<services::Device> device;
  std::string storeAddress;       // the game's page in the app store
  std::string loungeAddress;      // the community lounge's page
  std::string chatInviteAddress;  // the invitation to the game's chat server
  bool developmentRun = false;
};

// The kept object "GameRoot" with the services every scene of the game calls: the
// localisation manager, Database with the item store, the music and effects, the
// links to the outside world (core/OutsideLinks.h) and the lounge link.
// The start-up chain builds these in the boot scene once it reaches "Slots"; until
// then the app and the tests install them here and enter "Slots" directly.
engine::Object* InstallGameRoot(engine::World& world, const GameSessionOptions& options);

}  // namespace scenes
