#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/Schema.h"

// Shared pieces of the content lint: the shipped tables and the failure report.
namespace testing_support {

// Every table of the built content asset, copied the way the owners copy them.
struct ShippedContent {
#define QUOMB_LINT_LIST(factory, table, Record, ...) tables::RowList<tables::Record> table;
  QUOMB_TABLES(QUOMB_LINT_LIST)
#undef QUOMB_LINT_LIST
};

// The built asset, opened and copied once per test program.
const ShippedContent& Shipped();

// Reports one broken rule as a test failure: "<table> <row>: <rule>".
void Fail(std::string_view table, const std::string& row, std::string_view rule);

// Names a row for Fail: "row 12 (id 1011200)".
std::string Row(size_t index, std::string_view key, int64_t value);
std::string Row(size_t index, std::string_view key1, int64_t value1, std::string_view key2,
                int64_t value2);
// Names a row that should exist and does not: "has no row with level 37".
std::string Missing(std::string_view key, int64_t value);
std::string Missing(std::string_view key1, int64_t value1, std::string_view key2, int64_t value2);

inline constexpr int32_t kCoin = 3000000;
inline constexpr int32_t kCash = 3000001;

// Item kind by the millions digit: 1 equipment, 2 consumable, 3 material.
inline int32_t ItemKind(int32_t id) {
  return id / 1000000;
}
inline bool IsArtifact(int32_t id) {
  return id >= 1120000 && id <= 1129999;
}
inline bool IsMaterial(int32_t id) {
  return ItemKind(id) == 3;
}

// True when the item's own table (equipment, consume or etc by its kind) has its row.
bool ItemHasRow(const ShippedContent& content, int32_t id);

// The first row the test accepts, or nullptr.
template <class Record, class Test>
const Record* FindRow(const tables::RowList<Record>& list, Test&& test) {
  for (const Record& row : list)
    if (test(row)) return &row;
  return nullptr;
}

template <class Record, class Test>
size_t CountRows(const tables::RowList<Record>& list, Test&& test) {
  size_t n = 0;
  for (const Record& row : list)
    if (test(row)) ++n;
  return n;
}

}  // namespace testing_support
