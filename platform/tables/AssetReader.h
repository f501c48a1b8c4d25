#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/tables/RowTable.h"
#include "platform/tables/TableSpec.h"

namespace tablestore {

// Reads a whole content asset into row tables, in the asset's table order. With an
// expected schema, the asset's layout is checked against it first. Throws AssetError
// with one message that names the file and, where one is at fault, the table and
// column.
std::vector<std::shared_ptr<RowTable>> ReadAsset(const std::filesystem::path& path,
                                                 const Schema* expected = nullptr);

// The layout the asset declares: tables and columns with their ids and kinds.
Schema ReadAssetLayout(const std::filesystem::path& path);

}  // namespace tablestore
