#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/GamesPlatform.h"

namespace services {

// The desktop's stand-in for a games-platform account: an id and a display name,
// made on first run and kept in a file of its own in the data folder (never in
// the preferences store, which a cloud upload clears: losing the profile would
// orphan the player's account).
class LocalProfile {
 public:
  explicit LocalProfile(std::filesystem::path file) : file_(std::move(file)) {}

  // The stored profile, made and stored when there is no file yet. Empty, with
  // the reason in error, when the file is damaged (it is then left as it is) or
  // cannot be written.
  std::optional<LocalPlayer> LoadOrCreate(std::string* error);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace services
