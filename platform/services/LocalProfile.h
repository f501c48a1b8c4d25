#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/GamesPlatform.h"

namespace services {

// The profile as stored, and whether the player has signed in with it: a yes is
// kept, as a phone keeps its platform account signed in.
struct StoredProfile {
  LocalPlayer player;
  bool accepted = false;
};

// The desktop's stand-in for a games-platform account: an id and a display name,
// made on first use and kept in a file of its own (never in the preferences store,
// which a cloud upload clears: losing the profile would orphan the player's
// account). The file belongs to the operating-system user, so every data folder of
// the user is the same player. Earlier versions kept it in the data folder: such a
// profile becomes the user's when the user has none, and one that differs from the
// user's stays that folder's, so that no existing save changes account.
class LocalProfile {
 public:
  // `file`: the user's profile; `earlier`: where earlier versions kept it (empty or
  // the same path: none).
  explicit LocalProfile(std::filesystem::path file, std::filesystem::path earlier = {})
      : file_(std::move(file)), earlier_(std::move(earlier)) {}

  // The profile in use, made and stored when there is none. Empty, with the reason
  // in error, when a profile file is damaged (it is then left as it is) or a new one
  // cannot be written.
  std::optional<StoredProfile> LoadOrCreate(std::string* error);
  // Keeps in the profile in use that the player signed in with it.
  bool Accept(std::string* error);
  // The file of the profile in use: the user's, or a data folder's own.
  const std::filesystem::path& file() const { return inUse_.empty() ? file_ : inUse_; }

 private:
  std::optional<StoredProfile> LoadUsers(std::string* error);
  std::optional<StoredProfile> Adopt(const StoredProfile& earlier);

  std::filesystem::path file_;
  std::filesystem::path earlier_;
  std::filesystem::path inUse_;
};

}  // namespace services
