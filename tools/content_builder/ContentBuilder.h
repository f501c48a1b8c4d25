#pragma once

#include <filesystem>
#include <vector>

#include "platform/tables/TableSpec.h"
#include "tools/content_builder/BuildError.h"

namespace content_builder {

struct ContentResult {
  std::vector<tablestore::TableData> tables;  // in schema order
  std::vector<BuildError> errors;             // empty when every CSV is good
};

// Reads <folder>/<table>.csv for every table of the schema. A missing file, and a CSV
// file that belongs to no table, are errors too.
ContentResult BuildContent(const tablestore::Schema& schema, const std::filesystem::path& folder);

// Builds the folder's CSVs and writes the asset; prints the errors and returns false
// when there are any, leaving no asset behind.
bool BuildAssetFile(const tablestore::Schema& schema, const std::filesystem::path& folder,
                    const std::filesystem::path& asset);

}  // namespace content_builder
