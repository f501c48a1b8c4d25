/*
 * Checks and opens what the game needs from the machine: settings, data folder, log, save cipher,
 * preferences, content, fonts and display. Most failures become a StartupFailure with a place and
 * a remedy, but an unwritable log or an unopenable preferences file is only logged and the start
 * goes on. LoadSettings must run before OpenStorage, which reads the data folder and cipher
 * settings from the same Config. OpenStorage takes the folder's lock before it touches the log or
 * the preferences.
 */
#include "app/StartupChecks.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "app/Options.h"
#include "app/StartupFailure.h"
#include "core/save/SaveCipher.h"
#include "platform/engine/Config.h"
#include "platform/loc/TermTable.h"
#include "platform/logging/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/StorageError.h"
#include "platform/tables/StoreErrors.h"
#include "tables/Content.h"
#include "tables/GameContent.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReinstall = "reinstall the game, or build it again (scripts/play.sh does)";

std::string Listed(const std::vector<fs::path>& folders) {
  std::string list;
  for (const auto& folder : folders) list += (list.empty() ? "" : ", ") + folder.string();
  return list.empty() ? "nowhere" : list;
}

// The part of a message after its own naming of `file` ("... 'FILE': why" or
// "... FILE: why" gives "why").
std::string AfterFile(const std::string& message, const fs::path& file) {
  // The callers print the path themselves, so it is cut out here to avoid naming it twice. For the
  // file /d/x, "cannot open '/d/x': denied" gives "denied"; a message that does not name the file
  // comes back whole.
  for (const std::string& named : {"'" + file.string() + "': ", file.string() + ": "})
    if (size_t at = message.find(named); at != std::string::npos)
      return message.substr(at + named.size());
  return message;
}

// The nearest of `folder` and its parents that is there, when it is not a folder.
std::optional<fs::path> FirstNonFolder(const fs::path& folder) {
  std::error_code ec;
  // Walks up to the first path that exists. For /home/u/notes/data, where notes is a plain file,
  // data is not found and notes is returned; had notes been a folder, the result would be empty,
  // since data could still be created in it.
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
    if (fs::exists(p, ec)) return fs::is_directory(p, ec) ? std::nullopt : std::optional(p);
    // The root is its own parent, so without this the loop would not end. A relative path ends on
    // the empty path instead.
    if (p == p.parent_path()) break;
  }
  return std::nullopt;
}

// Why a file or folder that may be missing cannot be looked at, or "".
std::string Unreadable(const fs::path& place) {
  std::error_code ec;
  (void)fs::status(place, ec);
  // Absence is not an error here: a missing path, or one below a plain file, gives "". Other
  // errors, such as a parent folder that may not be searched, give the system's message.
  if (!ec || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
    return "";
  return ec.message();
}

[[noreturn]] void SettingsFolderUnusable(const fs::path& folder, const std::string& why) {
  throw StartupFailure("the settings folder cannot be used", folder.string() + " (" + why + ")",
                       "make it a folder the game's user can read, or name a settings file "
                       "with --config FILE");
}

// The default settings file when there is one. A settings folder that is a file, or
// that cannot be read, is no reason to run on silent defaults.
std::optional<fs::path> DefaultSettingsFile() {
  const fs::path file = engine::Config::DefaultPath();
  const fs::path folder = file.parent_path();
  // Runs before Unreadable, which would let a plain file in the folder's place pass as merely
  // missing.
  if (auto blocker = FirstNonFolder(folder))
    SettingsFolderUnusable(*blocker, "a file, where a folder should be");
  // Looking up the file needs search permission on the folder, so the second round catches a
  // folder that exists but cannot be entered. Both rounds report the folder.
  for (const fs::path& place : {folder, file})
    if (std::string why = Unreadable(place); !why.empty()) SettingsFolderUnusable(folder, why);
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  return file;
}

// Being noreturn, this can end LockDataFolder without a return statement after it.
[[noreturn]] void DataFolderUnusable(const fs::path& folder, const std::string& why) {
  throw StartupFailure("the data folder cannot be used", folder.string() + " (" + why + ")",
                       "name a folder the game's user can write with the dataFolder setting, "
                       "or mend this one");
}

fs::path UsableDataFolder(const engine::Config& config) {
  fs::path folder;
  try {
    folder = storage::DataFolder::Resolve(config.GetString("dataFolder"));
  } catch (const storage::StorageError& e) {
    throw StartupFailure("there is no data folder", e.what(),
                         "set HOME, XDG_DATA_HOME or the dataFolder setting");
  }
  // Checked before Ensure, so that the message names the file in the way and not the folder wanted
  // below it.
  if (auto blocker = FirstNonFolder(folder))
    DataFolderUnusable(*blocker, "a file, where a folder should be");
  if (std::string why = Unreadable(folder); !why.empty()) DataFolderUnusable(folder, why);
  try {
    storage::DataFolder::Ensure(folder);
  } catch (const storage::StorageError& e) {
    DataFolderUnusable(folder, AfterFile(e.what(), folder));
  }
  // The game needs all three rights: to list the folder, to create files in it and to reach them
  // by path.
  if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    DataFolderUnusable(folder, std::error_code(errno, std::generic_category()).message());
  return folder;
}

storage::InstanceLock LockDataFolder(const fs::path& folder) {
  std::string holder, error;
  if (auto lock = storage::InstanceLock::Take(folder, holder, error)) return std::move(*lock);
  // A named holder means another run has the folder; without one the lock itself could not be
  // taken, and `error` says why.
  if (!holder.empty())
    throw StartupFailure("Quomb RPG is already running with this data folder",
                         folder.string() + " (" + holder + ")",
                         "use that game, or close it first: two games would overwrite each "
                         "other's save");
  DataFolderUnusable(folder, error);
}

std::shared_ptr<const core::SaveCipher> Cipher(const engine::Config& config) {
  try {
    return std::make_shared<const core::SaveCipher>(core::SaveCipher::FromConfig(config));
  } catch (const std::exception& e) {
    // Names the place where saveSalt was set, or else savePassword; when neither was set, the
    // message speaks of the built-in settings.
    std::string where = config.WhereSet("saveSalt");
    if (where.empty()) where = config.WhereSet("savePassword");
    throw StartupFailure("the save cipher settings cannot be used",
                         (where.empty() ? "the built-in settings" : where) + " (" + e.what() + ")",
                         "mend savePassword and saveSalt, or remove them to use the defaults");
  }
}

// A preferences file that cannot be opened (damaged pages, for one) still holds the
// player's save: the run gets a store that fails every read and write, so the save
// is reported as unreadable and never taken for a new player's empty one.
std::shared_ptr<storage::Preferences> OpenPreferences(const fs::path& folder) {
  const fs::path file = storage::DataFolder::PreferencesFile(folder);
  try {
    return storage::SqlitePreferences::Open(file);
  } catch (const std::exception& e) {
    logging::Error("save",
                   "the preferences file {} cannot be opened ({}); it is kept as it is "
                   "and this run saves nothing",
                   file.string(), AfterFile(e.what(), file));
    return storage::MemoryPreferences::Unusable(e.what());
  }
}

}  // namespace

std::vector<std::string> LoadSettings(engine::Config& config, const Options& options) {
  // With --config the default folder is not looked at, so a broken one does not stop a run that
  // names its own file.
  std::optional<fs::path> file = options.configFile ? options.configFile : DefaultSettingsFile();
  // No file at all is a normal start: the config keeps its defaults and there is nothing to warn
  // about.
  if (!file) return {};
  try {
    return config.LoadFile(*file);
  } catch (const engine::ConfigError& e) {
    throw StartupFailure("the settings file cannot be used", e.what(),
                         "mend it, or move it aside to start with the default settings");
  }
}

fs::path LogFile(const fs::path& dataFolder) {
  return dataFolder / "quomb-rpg.log";
}

GameStorage OpenStorage(const engine::Config& config) {
  GameStorage storage;
  storage.dataFolder = UsableDataFolder(config);
  // Only the folder's one writer keeps its log, so a refused second run rotates nothing.
  storage.lock = LockDataFolder(storage.dataFolder);
  const fs::path log = LogFile(storage.dataFolder);
  // A log that cannot be written does not stop the game; the warning goes to standard error.
  if (std::string why = logging::SetFile(log); !why.empty())
    logging::Warn("app",
                  "the log file {} cannot be written ({}); the log goes to standard error only",
                  log.string(), why);
  // Comes after the log is set up, so that a cipher failure, or the error OpenPreferences logs,
  // can reach the log file.
  storage.cipher = Cipher(config);
  storage.preferences = OpenPreferences(storage.dataFolder);
  return storage;
}

std::shared_ptr<const loc::TermTable> LoadContent(bool announce) {
  const storage::ContentLocator& content = tables::GameContent();
  if (!content.found())
    throw StartupFailure(
        std::string("no content folder holds ") + tables::kContentAssetName,
        "looked in " + Listed(content.searched()),
        "set QUOMB_CONTENT to the folder that holds it, or " + std::string(kReinstall));
  if (announce) std::printf("Quomb RPG: content from %s.\n", Listed(content.roots()).c_str());
  // Used only in the failure message below; EnsureContentOpen finds the asset by itself.
  const fs::path asset = content.Find(tables::kContentAssetName);
  try {
    tables::EnsureContentOpen();
  } catch (const tablestore::StoreError& e) {
    throw StartupFailure("the content asset cannot be read",
                         asset.string() + " (" + AfterFile(e.what(), asset) + ")", kReinstall);
  }
  const fs::path termsFile = tables::TermsFile();
  std::error_code ec;
  // The error_code overload does not throw, so a folder in the file's place or a failed lookup is
  // also reported as missing.
  if (!fs::is_regular_file(termsFile, ec))
    throw StartupFailure("the term table is missing", termsFile.string(), kReinstall);
  auto terms = std::make_shared<const loc::TermTable>(loc::TermTable::FromFile(termsFile));
  // Only a table without any language stops the start, with its first issue as the reason if it
  // has one. A table with at least one language is used despite its issues, which are then just
  // logged.
  if (terms->languages().empty())
    throw StartupFailure(
        "the term table cannot be read",
        termsFile.string() + " (" +
            (terms->issues().empty() ? "it names no language" : terms->issues()[0].message) + ")",
        kReinstall);
  terms->LogIssues();
  return terms;
}

video::FontFiles FindFonts() {
  video::FontFiles fonts = video::FontFiles::Installed();
  // Throws rather than opening a window whose texts could not be drawn.
  if (std::string missing = fonts.Missing(); !missing.empty())
    throw StartupFailure("the window's texts have no font", missing,
                         "install a font with Korean letters such as fonts-noto-cjk "
                         "(scripts/setup.sh installs it)");
  return fonts;
}

std::string NamedDisplay() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (!value || !*value) continue;
    // Both can be named at once, as in "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0". Nothing is
    // connected to here; a display that does not work shows up when the window is opened.
    named += (named.empty() ? "" : " ") + std::string(variable) + "=" + value;
  }
  return named;
}

}  // namespace app
