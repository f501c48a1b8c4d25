#pragma once

// What the game needs before anything of it starts, each checked once; whatever is
// missing or broken stops the start with a StartupFailure that names it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/InstanceLock.h"
#include "platform/video/FontFiles.h"

namespace core {
class SaveCipher;
}
namespace engine {
class Config;
}
namespace loc {
class TermTable;
}
namespace storage {
class Preferences;
}

namespace app {

struct Options;

// The settings of --config FILE, or of the default file when there is one. Returns
// the warnings, for the log once it has its file.
std::vector<std::string> LoadSettings(engine::Config& config, const Options& options);

// The data folder and what the game keeps there, held for the whole run: the lock
// that makes this run the folder's only writer, the log file, the preferences (which
// hold the save) and the save cipher.
struct GameStorage {
  std::filesystem::path dataFolder;
  storage::InstanceLock lock;
  std::shared_ptr<storage::Preferences> preferences;
  std::shared_ptr<const core::SaveCipher> cipher;
};
GameStorage OpenStorage(const engine::Config& config);

// The log file of a data folder (rotated beside it as quomb-rpg.1.log, ...).
std::filesystem::path LogFile(const std::filesystem::path& dataFolder);

// The content folder with a readable content asset and term table; says where it is
// when `announce` is set.
std::shared_ptr<const loc::TermTable> LoadContent(bool announce);

// The fonts of the window's texts.
video::FontFiles FindFonts();

// The display the environment names ("DISPLAY=:0"), or "" when it names none and the
// game runs headless.
std::string NamedDisplay();

}  // namespace app
