/*
 * Turns CSV rows held in memory into a content asset on disk. Build writes one CSV per schema
 * table, runs the content builder over them and passes the resulting tables to Write, which a test
 * can also call directly with tables from EmptyTables.
 */
#include "tests/support/FixtureAsset.h"

#include <fstream>
#include <stdexcept>

#include "platform/tables/AssetWriter.h"
#include "tables/ContentSchema.h"
#include "tools/content_builder/ContentBuilder.h"

namespace testing_support {
namespace {

std::string Header(const tablestore::TableSpec& spec) {
  std::string header;
  for (const auto& column : spec.columns) header += (header.empty() ? "" : ",") + column.name;
  return header + "\n";
}

}  // namespace

FixtureAsset& FixtureAsset::Rows(const std::string& table, const std::string& rows) {
  // A second call for the same table replaces its rows rather than adding to them.
  rows_[table] = rows;
  return *this;
}

std::filesystem::path FixtureAsset::WriteCsvs() const {
  const auto csvFolder = folder_ / "tables";
  std::filesystem::create_directories(csvFolder);
  // The schema drives the loop, so rows given under a name it does not have reach no file.
  for (const auto& spec : tables::ContentSchema()) {
    std::ofstream out(csvFolder / (spec.name + ".csv"), std::ios::binary | std::ios::trunc);
    out << Header(spec);
    if (auto rows = rows_.find(spec.name); rows != rows_.end()) out << rows->second;
  }
  return csvFolder;
}

std::filesystem::path FixtureAsset::NextAssetPath() {
  // Counting up first gives content-1.db, then content-2.db, so a later asset does not overwrite
  // an earlier one.
  return folder_ / ("content-" + std::to_string(++assets_) + ".db");
}

std::filesystem::path FixtureAsset::Build() {
  auto content = content_builder::BuildContent(tables::ContentSchema(), WriteCsvs());
  if (!content.errors.empty()) {
    std::string text;
    for (const auto& error : content.errors) text += error.ToString() + "\n";
    throw std::runtime_error("the fixture does not build:\n" + text);
  }
  return Write(content.tables);
}

std::filesystem::path FixtureAsset::Write(const std::vector<tablestore::TableData>& tables) {
  auto path = NextAssetPath();
  tablestore::WriteAsset(path, tables);
  return path;
}

std::vector<tablestore::TableData> EmptyTables() {
  std::vector<tablestore::TableData> tables;
  for (auto& spec : tables::ContentSchema()) tables.push_back({spec, {}});
  return tables;
}

// The reference points into the caller's list, so it holds only until that list grows or is
// destroyed.
tablestore::TableData& TableNamed(std::vector<tablestore::TableData>& tables,
                                  const std::string& name) {
  for (auto& table : tables)
    if (table.spec.name == name) return table;
  throw std::runtime_error("no table " + name);
}

}  // namespace testing_support
