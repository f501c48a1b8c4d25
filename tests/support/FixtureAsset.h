#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/tables/TableSpec.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// A small content asset made inside a test from CSV rows, in a temporary folder that
// goes with the object. Every table starts with its header only.
class FixtureAsset {
 public:
  // The rows of one table, one line each, without the header.
  FixtureAsset& Rows(const std::string& table, const std::string& rows);

  // Writes every table's CSV into a folder of its own and returns that folder.
  std::filesystem::path WriteCsvs() const;
  // Builds an asset from the rows given so far; each call makes a new file. Throws
  // std::runtime_error with the builder's errors.
  std::filesystem::path Build();
  // An asset of this layout with these rows (tables without rows stay empty), written
  // without any of the builder's checks.
  std::filesystem::path Write(const std::vector<tablestore::TableData>& tables);

  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  std::filesystem::path NextAssetPath();

  TempDir folder_{"quomb-tables-test"};
  std::map<std::string, std::string> rows_;
  int assets_ = 0;
};

// The game's layout with every table empty.
std::vector<tablestore::TableData> EmptyTables();

// The table of this name in the list; fails the test when there is none.
tablestore::TableData& TableNamed(std::vector<tablestore::TableData>& tables,
                                  const std::string& name);

}  // namespace testing_support
