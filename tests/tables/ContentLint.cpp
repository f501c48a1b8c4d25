/*
 * Loads the content tables for the lint tests and words their failures. The first call of Shipped
 * opens the asset and copies its tables; later calls return the same copy. Row and Missing build
 * the texts that Fail reports.
 */
#include "tests/tables/ContentLint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tables/Content.h"
#include "tables/CopyTable.h"

namespace testing_support {
namespace {

// QUOMB_LINT_ASSET names another asset to lint, such as a live-update replacement.
std::filesystem::path AssetToLint() {
  const char* other = std::getenv("QUOMB_LINT_ASSET");
  return other && *other ? std::filesystem::path(other) : tables::BuiltAssetPath();
}

ShippedContent Load() {
  // The content must be open before the copies below, which read from it.
  tables::OpenContent(AssetToLint());
  ShippedContent content;
// Expands once per entry of QUOMB_TABLES, the list that also declares the members of
// ShippedContent, so a table added there is copied too.
#define QUOMB_LINT_COPY(factory, table, Record, ...) \
  content.table = tables::CopyTable<tables::Record>();
  QUOMB_TABLES(QUOMB_LINT_COPY)
#undef QUOMB_LINT_COPY
  return content;
}

}  // namespace

const ShippedContent& Shipped() {
  // Initialised on the first call only, so a later change of QUOMB_LINT_ASSET has no effect.
  static const ShippedContent content = Load();
  return content;
}

void Fail(std::string_view table, const std::string& row, std::string_view rule) {
  // ADD_FAILURE does not end the test, so one run can report many broken rows.
  ADD_FAILURE() << "table " << table << " " << row << ": " << rule;
}

std::string Row(size_t index, std::string_view key, int64_t value) {
  return "row " + std::to_string(index) + " (" + std::string(key) + " " + std::to_string(value) +
         ")";
}

std::string Row(size_t index, std::string_view key1, int64_t value1, std::string_view key2,
                int64_t value2) {
  return "row " + std::to_string(index) + " (" + std::string(key1) + " " + std::to_string(value1) +
         ", " + std::string(key2) + " " + std::to_string(value2) + ")";
}

std::string Missing(std::string_view key, int64_t value) {
  return "has no row with " + std::string(key) + " " + std::to_string(value);
}

std::string Missing(std::string_view key1, int64_t value1, std::string_view key2, int64_t value2) {
  return "has no row with " + std::string(key1) + " " + std::to_string(value1) + " and " +
         std::string(key2) + " " + std::to_string(value2);
}

bool ItemHasRow(const ShippedContent& content, int32_t id) {
  auto same = [id](const auto& row) { return row.id == id; };
  // Id 2010000 gives kind 2 and is looked up in consume; 4000000 gives 4, which has no table here,
  // so the answer is false.
  switch (ItemKind(id)) {
    case 1:
      return FindRow(content.equipment, same) != nullptr;
    case 2:
      return FindRow(content.consume, same) != nullptr;
    case 3:
      return FindRow(content.etc, same) != nullptr;
    default:
      return false;
  }
}

}  // namespace testing_support
