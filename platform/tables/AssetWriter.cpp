#include "platform/tables/AssetWriter.h"

#include <string>
#include <system_error>

#include "platform/tables/AssetFormat.h"
#include "platform/tables/SqliteDatabase.h"
#include "platform/tables/SqliteStatement.h"
#include "platform/tables/StoreErrors.h"

namespace tablestore {
namespace {

void CreateCatalog(SqliteDatabase& db) {
  db.Execute(
      "CREATE TABLE asset_info(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
      "CREATE TABLE asset_tables(position INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
      " id TEXT NOT NULL UNIQUE, rows INTEGER NOT NULL);"
      "CREATE TABLE asset_columns(table_position INTEGER NOT NULL, position INTEGER NOT NULL,"
      " name TEXT NOT NULL, id TEXT NOT NULL, kind TEXT NOT NULL,"
      " PRIMARY KEY(table_position, position));");
  SqliteStatement info(db, "INSERT INTO asset_info VALUES('format', ?)");
  info.BindText(1, kAssetFormat);
  info.Step();
}

void WriteCatalogEntry(SqliteDatabase& db, int position, const TableData& table) {
  SqliteStatement entry(db, "INSERT INTO asset_tables VALUES(?, ?, ?, ?)");
  entry.BindInt(1, position);
  entry.BindText(2, table.spec.name);
  entry.BindText(3, table.spec.id.ToHex());
  entry.BindInt(4, static_cast<int64_t>(table.rows.size()));
  entry.Step();
  SqliteStatement column(db, "INSERT INTO asset_columns VALUES(?, ?, ?, ?, ?)");
  for (size_t c = 0; c < table.spec.columns.size(); ++c) {
    const ColumnSpec& spec = table.spec.columns[c];
    column.Reset();
    column.BindInt(1, position);
    column.BindInt(2, static_cast<int64_t>(c));
    column.BindText(3, spec.name);
    column.BindText(4, spec.id.ToHex());
    column.BindText(5, KindName(spec.kind));
    column.Step();
  }
}

void CreateRowTable(SqliteDatabase& db, const TableSpec& spec) {
  std::string sql = "CREATE TABLE " + QuoteName(spec.name) +
                    "(row_index INTEGER PRIMARY KEY, row_id TEXT NOT NULL";
  for (const ColumnSpec& column : spec.columns)
    sql += ", " + QuoteName(column.name) +
           (column.kind == ColumnKind::Int ? " INTEGER NOT NULL" : " REAL NOT NULL");
  db.Execute(sql + ")");
}

void BindCell(SqliteStatement& insert, int index, const ColumnSpec& spec, const Cell& cell,
              const std::string& table, size_t row) {
  const bool isInt = std::holds_alternative<int32_t>(cell);
  if (isInt != (spec.kind == ColumnKind::Int))
    throw AssetError("table '" + table + "' row " + std::to_string(row) + " column '" + spec.name +
                     "': the value is not of the column's kind");
  if (isInt)
    insert.BindInt(index, std::get<int32_t>(cell));
  else
    insert.BindDouble(index, static_cast<double>(std::get<float>(cell)));
}

void WriteRows(SqliteDatabase& db, const TableData& table) {
  const TableSpec& spec = table.spec;
  std::string sql = "INSERT INTO " + QuoteName(spec.name) + " VALUES(?, ?";
  for (size_t c = 0; c < spec.columns.size(); ++c) sql += ", ?";
  SqliteStatement insert(db, sql + ")");
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    if (row.size() != spec.columns.size())
      throw AssetError("table '" + spec.name + "' row " + std::to_string(r) + " has " +
                       std::to_string(row.size()) + " values for " +
                       std::to_string(spec.columns.size()) + " columns");
    insert.Reset();
    insert.BindInt(1, static_cast<int64_t>(r));
    insert.BindText(2, RowIdFor(spec.id, static_cast<int32_t>(r)).ToHex());
    for (size_t c = 0; c < row.size(); ++c)
      BindCell(insert, static_cast<int>(c) + 3, spec.columns[c], row[c], spec.name, r);
    insert.Step();
  }
}

void WriteAll(const std::filesystem::path& path, const std::vector<TableData>& tables) {
  SqliteDatabase db(path, SqliteDatabase::Mode::Create);
  db.Execute("PRAGMA journal_mode=OFF; BEGIN");
  CreateCatalog(db);
  for (size_t t = 0; t < tables.size(); ++t) {
    WriteCatalogEntry(db, static_cast<int>(t), tables[t]);
    CreateRowTable(db, tables[t].spec);
    WriteRows(db, tables[t]);
  }
  db.Execute("COMMIT");
}

}  // namespace

void WriteAsset(const std::filesystem::path& path, const std::vector<TableData>& tables) {
  std::filesystem::path partial = path;
  partial += ".partial";
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  try {
    WriteAll(partial, tables);
  } catch (const AssetError& e) {
    std::filesystem::remove(partial, ignored);
    throw AssetError("cannot write content asset '" + path.string() + "': " + e.what());
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, ignored);
    throw AssetError("cannot write content asset '" + path.string() + "': " + error.message());
  }
}

}  // namespace tablestore
