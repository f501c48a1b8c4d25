/*
 * Builds the tables of a schema from a folder of CSV files and hands them to the asset writer.
 * BuildContent gathers the faults of the file reads, the table builder and the stray-file check in
 * one list, so a single run reports them together. BuildAssetFile goes on to write only if that
 * list is empty.
 */
#include "tools/content_builder/ContentBuilder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/tables/AssetWriter.h"
#include "platform/tables/StoreErrors.h"
#include "tools/content_builder/TableBuilder.h"

namespace content_builder {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file sets failbit on text, not badbit on in, so it comes back as an empty string and
  // BuildTable reports the missing header.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool KnownTable(const tablestore::Schema& schema, const std::string& name) {
  return std::any_of(schema.begin(), schema.end(),
                     [&](const tablestore::TableSpec& spec) { return spec.name == name; });
}

void CheckForStrayFiles(const tablestore::Schema& schema, const std::filesystem::path& folder,
                        std::vector<BuildError>& errors) {
  std::error_code error;
  std::vector<std::filesystem::path> stray;
  // A folder that cannot be opened gives an empty loop here instead of a throw; BuildContent has
  // by then reported the schema's files as unreadable.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const auto& path = entry.path();
    if (path.extension() == ".csv" && !KnownTable(schema, path.stem().string()))
      stray.push_back(path);
  }
  // Directory order is unspecified; sorting keeps the order of the errors the same from run to
  // run.
  std::sort(stray.begin(), stray.end());
  for (const auto& path : stray)
    errors.push_back({path.string(), 1, 1,
                      "there is no content table '" + path.stem().string() +
                          "'; each CSV file is named after its table"});
}

}  // namespace

ContentResult BuildContent(const tablestore::Schema& schema, const std::filesystem::path& folder) {
  ContentResult result;
  for (const tablestore::TableSpec& spec : schema) {
    const std::filesystem::path file = folder / (spec.name + ".csv");
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
      result.errors.push_back(
          {file.string(), 1, 1, "cannot read the file; table '" + spec.name + "' needs it"});
      continue;
    }
    TableResult table = BuildTable(spec, *text, file.string());
    result.errors.insert(result.errors.end(), table.errors.begin(), table.errors.end());
    // A table with errors is added too, with just its good rows, while an unreadable one is left
    // out, so the tables are complete only when errors is empty.
    result.tables.push_back(std::move(table.data));
  }
  CheckForStrayFiles(schema, folder, result.errors);
  return result;
}

bool BuildAssetFile(const tablestore::Schema& schema, const std::filesystem::path& folder,
                    const std::filesystem::path& asset) {
  std::error_code ignored;
  // The old asset goes before the build starts, so that CSV errors do not leave a stale one to be
  // picked up.
  std::filesystem::remove(asset, ignored);
  ContentResult content = BuildContent(schema, folder);
  for (const BuildError& error : content.errors)
    std::fprintf(stderr, "%s\n", error.ToString().c_str());
  if (!content.errors.empty()) {
    std::fprintf(stderr, "content builder: %zu error(s); no asset written\n",
                 content.errors.size());
    return false;
  }
  try {
    if (asset.has_parent_path()) std::filesystem::create_directories(asset.parent_path());
    tablestore::WriteAsset(asset, content.tables);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content builder: %s\n", e.what());
    return false;
  }
  return true;
}

}  // namespace content_builder
