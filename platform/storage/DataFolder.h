#pragma once

#include <filesystem>
#include <string_view>

namespace storage {

// The per-user data folder, where the preferences file and the game's other files live.
class DataFolder {
 public:
  // `override` when it is not empty; otherwise $XDG_DATA_HOME/quomb-rpg when that
  // variable holds an absolute path, else ~/.local/share/quomb-rpg. Throws
  // StorageError when there is no home folder to fall back on.
  static std::filesystem::path Resolve(std::string_view override = {});
  // Creates the folder and its missing parents, owner-only; throws StorageError.
  static void Ensure(const std::filesystem::path& folder);
  // The preferences file inside a data folder.
  static std::filesystem::path PreferencesFile(const std::filesystem::path& folder);
  // The operating-system user's own folder of the game, whatever data folder a run
  // uses: $XDG_CONFIG_HOME/quomb-rpg when that variable holds an absolute path, else
  // ~/.config/quomb-rpg. Throws StorageError when there is no home folder.
  static std::filesystem::path UserConfigFolder();
};

}  // namespace storage
