#pragma once

#include <filesystem>
#include <memory>

#include "core/save/SaveCipher.h"
#include "platform/storage/Preferences.h"

namespace core {

// Where Database keeps the save: the preferences store (key "data"), the persistent
// data folder that may hold the legacy save file, and the cipher. Set by the scene
// that builds the Database object.
struct SaveStorage {
  static constexpr const char* kDataKey = "data";

  std::shared_ptr<storage::Preferences> preferences;
  std::filesystem::path dataFolder;  // empty: no legacy file is looked for
  std::shared_ptr<const SaveCipher> cipher;
};

}  // namespace core
