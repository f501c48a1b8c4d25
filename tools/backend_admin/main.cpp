// The operators' tool for the embedded backend: bans, the minimum version, the
// server event, and a look at any document, account or analytics event.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/EmbeddedStore.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"
#include "tools/backend_admin/AdminCommands.h"

namespace {

constexpr const char* kUsage =
    "usage: backend_admin [--file BACKEND_FILE] COMMAND ARGS...\n"
    "  --file BACKEND_FILE  the backend file (default: backend.sqlite in the game's data\n"
    "                       folder, $XDG_DATA_HOME/quomb-rpg or ~/.local/share/quomb-rpg)\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string file;
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s%s", kUsage, admin::kCommandHelp);
    return 0;
  }
  if (args.size() >= 2 && args[0] == "--file") {
    file = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  try {
    if (file.empty()) file = (storage::DataFolder::Resolve() / "backend.sqlite").string();
    services::EmbeddedStore store(file);
    return admin::RunCommand(store, args);
  } catch (const services::StoreError& e) {
    std::fprintf(stderr, "backend_admin: %s\n", e.what());
  } catch (const storage::StorageError& e) {
    std::fprintf(stderr, "backend_admin: %s\n", e.what());
  }
  return 1;
}
