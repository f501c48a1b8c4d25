/*
 * Works out where the user's files live from the environment and creates the data folder on
 * request. Resolve and the other path functions only build paths and leave the disk unchanged;
 * Ensure has to run before files are made in a new folder.
 */
#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/storage/StorageError.h"

namespace storage {
namespace {

constexpr const char* kAppFolder = "quomb-rpg";

// An empty HOME counts as unset; the user's entry in the password database is tried next, and
// without either the call throws.
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
    return entry->pw_dir;
  throw StorageError("no home folder: set HOME, XDG_DATA_HOME or the dataFolder setting");
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view override) {
  if (!override.empty()) return std::filesystem::path(override);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the base-directory rules and are ignored.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / kAppFolder;
  return HomeFolder() / ".local" / "share" / kAppFolder;
}

std::filesystem::path DataFolder::UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / kAppFolder;
  return HomeFolder() / ".config" / kAppFolder;
}

void DataFolder::Ensure(const std::filesystem::path& folder) {
  std::error_code ec;
  // An existing folder is accepted as it is, with its permissions left alone.
  if (std::filesystem::is_directory(folder, ec)) return;
  if (!folder.parent_path().empty() && folder.parent_path() != folder)
    std::filesystem::create_directories(folder.parent_path(), ec);
  // An error from making the parents is not checked above, because this call then fails too and
  // reports the reason. EEXIST is let through since another process may have made the folder after
  // the first check; the check below then rejects a plain file of that name.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw StorageError("cannot create the data folder " + folder.string() + ": " +
                       std::strerror(errno));
  if (!std::filesystem::is_directory(folder, ec))
    throw StorageError("the data folder " + folder.string() + " is not a folder");
}

std::filesystem::path DataFolder::PreferencesFile(const std::filesystem::path& folder) {
  return folder / "preferences.sqlite3";
}

}  // namespace storage
