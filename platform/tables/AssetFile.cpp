/*
 * Opens a connection for one thread and turns SQLite's error into an AssetError without the path,
 * which ReadAsset and WriteAsset add.
 */
#include "platform/tables/AssetFile.h"

#include "platform/sqlite/Error.h"
#include "platform/tables/StoreErrors.h"

namespace tablestore {

sqlite::Connection OpenAssetFile(const std::filesystem::path& path, sqlite::Open mode) {
  try {
    return sqlite::Connection(path, mode, sqlite::Threads::One);
  } catch (const sqlite::Error& e) {
    throw AssetError("cannot open the file: " + e.message());
  }
}

}  // namespace tablestore
