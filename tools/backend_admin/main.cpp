// The operators' tool for the embedded backend's file or the server's database:
// bans, the minimum version, the server event, and a look at any document, account
// or analytics event.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/CommandLine.h"
#include "platform/services/StoreError.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"
#include "tools/backend_admin/AdminCommands.h"

// Picks the backend from the options, opens it and passes the remaining words to RunCommand, whose
// status becomes the program's. Naming two backends ends with 2; a missing file or a store that
// does not open ends with 1.
int main(int argc, char** argv) {
  engine::CommandLine cli("backend_admin",
                          "The operators' tool for the embedded backend's file or the server's "
                          "database: COMMAND ARGS... after the options.");
  std::string file, database;
  cli.add_option("--database", database,
                 "the network backend's PostgreSQL database instead of a file,\n"
                 "e.g. \"host=/run/quomb user=quomb dbname=quomb\"")
      ->type_name("CONNINFO");
  cli.add_option("--file", file,
                 "the backend file (default: backend.sqlite in the game's data folder,\n"
                 "$XDG_DATA_HOME/quomb-rpg or ~/.local/share/quomb-rpg)")
      ->type_name("BACKEND_FILE");
  bool create = false;
  cli.add_flag("--create", create,
               "make the backend file when it does not exist yet (without it a mistyped\n"
               "path is refused, not made into an empty backend)");
  // The command and its arguments reach it untouched, even those that look like options.
  cli.prefix_command();
  cli.footer(admin::kCommandHelp);
  if (auto end = cli.Read(argc, argv, "backend_admin: ")) return engine::Finish(*end);
  std::vector<std::string> args = cli.remaining();
  try {
    // Tested before the default path is filled in below, since from then on the file name is never
    // empty.
    if (!database.empty() && !file.empty()) {
      std::fprintf(stderr, "backend_admin: --file and --database name two backends\n");
      return 2;
    }
    // The opened store is a temporary that lives to the end of the full statement, so it stays
    // open while the command runs and is closed before main returns.
    if (!database.empty()) return admin::RunCommand(*admin::OpenDatabase(database), args);
    if (file.empty()) file = (storage::DataFolder::Resolve() / "backend.sqlite").string();
    // With an error code, exists does not throw; a path that cannot be examined counts as missing
    // and is refused unless --create is given.
    std::error_code ec;
    if (!create && !std::filesystem::exists(file, ec)) {
      std::fprintf(stderr,
                   "backend_admin: there is no backend file %s; give --create to make a new "
                   "one\n",
                   file.c_str());
      return 1;
    }
    return admin::RunCommand(*admin::OpenEmbedded(file), args);
  } catch (const services::StoreError& e) {
    // Reached when opening fails; RunCommand reports the store errors of the command itself. Both
    // handlers go on to the return of 1 below.
    std::fprintf(stderr, "backend_admin: %s\n", e.what());
  } catch (const storage::StorageError& e) {
    // Covers the default path, as finding the data folder happens inside the try block.
    std::fprintf(stderr, "backend_admin: %s\n", e.what());
  }
  return 1;
}
