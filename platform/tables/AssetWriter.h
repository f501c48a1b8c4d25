#pragma once

#include <filesystem>
#include <vector>

#include "platform/tables/TableSpec.h"

namespace tablestore {

// Writes the tables into a new content asset at `path`. The file is written beside
// its place and moved there only when complete, so a failure never leaves half an
// asset behind. Throws AssetError.
void WriteAsset(const std::filesystem::path& path, const std::vector<TableData>& tables);

}  // namespace tablestore
