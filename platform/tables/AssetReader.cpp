/*
 * Loads a content asset and rejects it at the first fault. The catalog is read first and gives a
 * spec and a row count for each table; the specs are compared with the expected schema if there is
 * one, and then each spec drives the query and the checks that fill one RowTable. ReadAssetLayout
 * stops after the catalog. The inner functions say only what is wrong, and the two public ones put
 * the file's name in front.
 */
#include "platform/tables/AssetReader.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/sqlite/Error.h"
#include "platform/sqlite/Statement.h"
#include "platform/tables/AssetFile.h"
#include "platform/tables/AssetFormat.h"
#include "platform/tables/SchemaCheck.h"
#include "platform/tables/StoreErrors.h"

namespace tablestore {
namespace {

struct CatalogEntry {
  TableSpec spec;
  // The count the catalog declares, which ReadTable compares with the rows it really finds.
  int64_t rows = 0;
};

[[noreturn]] void Fail(const std::string& what) {
  throw AssetError(what);
}

Id128 ParseId(const std::string& text, const std::string& what) {
  auto id = Id128::FromHex(text);
  if (!id) Fail(what + ": '" + text + "' is not a 128-bit id");
  return *id;
}

// Must run before the other queries. SQLite may notice that a file is no database only at the
// first statement, so such a file ends here, as does a database without asset_info. A missing
// 'format' row leaves the text empty, which fails the comparison below.
void CheckFormat(sqlite::Connection& db) {
  std::string format;
  try {
    sqlite::Statement info(db, "SELECT value FROM asset_info WHERE key = 'format'");
    if (info.Step()) format = info.Text(0);
  } catch (const sqlite::Error& e) {
    Fail("not a content asset (" + e.message() + ")");
  }
  if (format != kAssetFormat)
    Fail("not a content asset of format '" + std::string(kAssetFormat) + "' (it says '" + format +
         "')");
}

// Accepts exactly the words KindName gives, which are what the writer stores.
ColumnKind ParseKind(const std::string& text, const std::string& what) {
  if (text == "int") return ColumnKind::Int;
  if (text == "float") return ColumnKind::Float;
  Fail(what + ": unknown column kind '" + text + "'");
}

std::vector<CatalogEntry> ReadCatalog(sqlite::Connection& db) {
  CheckFormat(db);
  std::vector<CatalogEntry> entries;
  sqlite::Statement tables(db, "SELECT name, id, rows FROM asset_tables ORDER BY position");
  while (tables.Step()) {
    CatalogEntry entry;
    entry.spec.name = tables.Text(0);
    entry.spec.id = ParseId(tables.Text(1), "table '" + entry.spec.name + "'");
    entry.rows = tables.Int(2);
    entries.push_back(std::move(entry));
  }
  sqlite::Statement columns(db,
                            "SELECT t.name, c.name, c.id, c.kind FROM asset_columns c JOIN "
                            "asset_tables t ON t.position = c.table_position "
                            "ORDER BY c.table_position, c.position");
  // Both queries are sorted by table position, so one forward pass matches columns to tables. With
  // tables A, B, C and column rows for A, A, C, t stays at 0 twice, passes B, which has no
  // columns, and stops at 2.
  size_t t = 0;
  while (columns.Step()) {
    const std::string table = columns.Text(0);
    while (t < entries.size() && entries[t].spec.name != table) ++t;
    if (t == entries.size()) Fail("table '" + table + "': its columns are out of order");
    const std::string what = "table '" + table + "' column '" + columns.Text(1) + "'";
    entries[t].spec.columns.push_back(
        {columns.Text(1), ParseId(columns.Text(2), what), ParseKind(columns.Text(3), what)});
  }
  return entries;
}

Schema LayoutOf(const std::vector<CatalogEntry>& entries) {
  Schema layout;
  for (const auto& entry : entries) layout.push_back(entry.spec);
  return layout;
}

// Fixes the result's order for ReadTable: row_index is 0, row_id is 1 and the content columns
// start at 2. The names are quoted because they come from the file and may not be plain SQL
// identifiers.
std::string SelectRows(const TableSpec& spec) {
  std::string sql = "SELECT row_index, row_id";
  for (const ColumnSpec& column : spec.columns) sql += ", " + sqlite::QuoteName(column.name);
  return sql + " FROM " + sqlite::QuoteName(spec.name) + " ORDER BY row_index";
}

// The values of one table, one array per column, as read row by row.
struct ColumnValues {
  // Only the array that fits the column's kind is filled; MakeColumn picks it by the same kind.
  std::vector<int32_t> ints;
  std::vector<float> floats;
};

std::string Where(const TableSpec& spec, size_t row) {
  return "table '" + spec.name + "' row " + std::to_string(row);
}

void ReadCell(const sqlite::Statement& rows, int at, const ColumnSpec& column, ColumnValues& out,
              const TableSpec& table, size_t row) {
  // The stored type is checked because SQLite converts on reading instead of failing: the text
  // 'abc' would read as 0. It is taken before the value, since SQLite leaves the type undefined
  // after a conversion.
  const sqlite::ColumnType type = rows.Type(at);
  if (column.kind == ColumnKind::Int) {
    // Read as 64 bits so that the range can be tested before the cast: 2147483648 is refused here
    // instead of turning into another number.
    const int64_t v = rows.Int(at);
    if (type != sqlite::ColumnType::Integer || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
      Fail(Where(table, row) + " column '" + column.name + "': not a 32-bit integer");
    out.ints.push_back(static_cast<int32_t>(v));
    return;
  }
  // A whole number may be stored as an integer, so 3 is accepted as 3.0. A value such as 1e39 is
  // finite as a double but beyond the float range, and is refused.
  const bool isNumber = type == sqlite::ColumnType::Integer || type == sqlite::ColumnType::Float;
  const double v = rows.Double(at);
  if (!isNumber || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    Fail(Where(table, row) + " column '" + column.name + "': not a 32-bit float");
  out.floats.push_back(static_cast<float>(v));
}

std::shared_ptr<Column> MakeColumn(const std::string& table, const ColumnSpec& spec,
                                   ColumnValues&& values) {
  if (spec.kind == ColumnKind::Int)
    return std::make_shared<IntColumn>(spec.id, spec.name, table, std::move(values.ints));
  return std::make_shared<FloatColumn>(spec.id, spec.name, table, std::move(values.floats));
}

std::shared_ptr<RowTable> ReadTable(sqlite::Connection& db, const CatalogEntry& entry) {
  const TableSpec& spec = entry.spec;
  std::vector<Id128> rowIds;
  std::vector<ColumnValues> values(spec.columns.size());
  try {
    sqlite::Statement rows(db, SelectRows(spec));
    while (rows.Step()) {
      // The number of rows read so far is the index this row must have, so stored indices 0, 1, 3
      // fail at the third row. This makes a position in the arrays equal to the row index, which
      // ValueAt relies on.
      const size_t index = rowIds.size();
      if (rows.Int(0) != static_cast<int64_t>(index))
        Fail(Where(spec, index) + ": the row indices are not 0, 1, 2, ...");
      auto rowId = Id128::FromHex(rows.Text(1));
      if (!rowId) Fail(Where(spec, index) + ": its row id is not a 128-bit id");
      rowIds.push_back(*rowId);
      for (size_t c = 0; c < spec.columns.size(); ++c)
        ReadCell(rows, static_cast<int>(c) + 2, spec.columns[c], values[c], spec, index);
    }
  } catch (const AssetError& e) {
    Fail("table '" + spec.name + "': cannot read its rows: " + e.what());
  } catch (const sqlite::Error& e) {
    Fail("table '" + spec.name + "': cannot read its rows: " + e.message());
  }
  // Consecutive indices cannot show that rows are missing at the end: with 0 to 7 present and 10
  // declared, only this comparison of 8 with 10 finds it.
  if (static_cast<int64_t>(rowIds.size()) != entry.rows)
    Fail("table '" + spec.name + "' has " + std::to_string(rowIds.size()) +
         " rows, its entry says " + std::to_string(entry.rows));
  std::vector<std::shared_ptr<Column>> columns;
  for (size_t c = 0; c < spec.columns.size(); ++c)
    columns.push_back(MakeColumn(spec.name, spec.columns[c], std::move(values[c])));
  return std::make_shared<RowTable>(spec.id, spec.name, std::move(rowIds), std::move(columns));
}

std::vector<std::shared_ptr<RowTable>> ReadAll(const std::filesystem::path& path,
                                               const Schema* expected) {
  // Tested first, so that a missing file or a folder gets a plain message instead of SQLite's.
  if (!std::filesystem::is_regular_file(path)) Fail("the file does not exist");
  sqlite::Connection db = OpenAssetFile(path, sqlite::Open::ReadOnly);
  const std::vector<CatalogEntry> entries = ReadCatalog(db);
  if (expected) {
    try {
      // Done before any content row is read, so a mismatch is reported without loading the tables.
      CheckLayout(LayoutOf(entries), *expected);
    } catch (const AssetError& e) {
      Fail(std::string("it does not match the game's tables: ") + e.what());
    }
  }
  std::vector<std::shared_ptr<RowTable>> tables;
  for (const CatalogEntry& entry : entries) tables.push_back(ReadTable(db, entry));
  return tables;
}

std::string Prefix(const std::filesystem::path& path) {
  return "content asset '" + path.string() + "': ";
}

}  // namespace

std::vector<std::shared_ptr<RowTable>> ReadAsset(const std::filesystem::path& path,
                                                 const Schema* expected) {
  try {
    return ReadAll(path, expected);
  } catch (const AssetError& e) {
    throw AssetError(Prefix(path) + e.what());
  } catch (const StoreError& e) {
    throw AssetError(Prefix(path) + e.what());
  } catch (const sqlite::Error& e) {
    throw AssetError(Prefix(path) + e.message());
  }
}

// Reads no content rows, so a fault in them or a wrong row count does not show here.
Schema ReadAssetLayout(const std::filesystem::path& path) {
  try {
    if (!std::filesystem::is_regular_file(path)) Fail("the file does not exist");
    sqlite::Connection db = OpenAssetFile(path, sqlite::Open::ReadOnly);
    return LayoutOf(ReadCatalog(db));
  } catch (const AssetError& e) {
    throw AssetError(Prefix(path) + e.what());
  } catch (const sqlite::Error& e) {
    throw AssetError(Prefix(path) + e.message());
  }
}

}  // namespace tablestore
