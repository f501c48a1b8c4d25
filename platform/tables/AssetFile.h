#pragma once

#include <filesystem>

#include "platform/sqlite/Connection.h"

namespace tablestore {

// The content asset's SQLite file, opened for the main thread, the only one that uses
// the store. A file that cannot be opened throws AssetError.
sqlite::Connection OpenAssetFile(const std::filesystem::path& path, sqlite::Open mode);

}  // namespace tablestore
