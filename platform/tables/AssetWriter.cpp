/*
 * Builds the asset under a temporary name and renames it into place once it is complete. WriteAll
 * creates the catalog and then, table by table, writes its entry, creates its SQL table and
 * inserts its rows, all in one transaction. Row ids are not part of the input but derived from the
 * table's id and the row index. Faulty data throws midway, and WriteAsset then removes the partial
 * file and adds the path to the message.
 */
#include "platform/tables/AssetWriter.h"

#include <string>
#include <system_error>

#include "platform/sqlite/Error.h"
#include "platform/sqlite/Statement.h"
#include "platform/tables/AssetFile.h"
#include "platform/tables/AssetFormat.h"
#include "platform/tables/StoreErrors.h"

namespace tablestore {
namespace {

// The UNIQUE constraints make a second table with the same name or id fail at its catalog entry. A
// repeated column name is stopped later, by the CREATE TABLE in CreateRowTable.
void CreateCatalog(sqlite::Connection& db) {
  db.Execute(
      "CREATE TABLE asset_info(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
      "CREATE TABLE asset_tables(position INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
      " id TEXT NOT NULL UNIQUE, rows INTEGER NOT NULL);"
      "CREATE TABLE asset_columns(table_position INTEGER NOT NULL, position INTEGER NOT NULL,"
      " name TEXT NOT NULL, id TEXT NOT NULL, kind TEXT NOT NULL,"
      " PRIMARY KEY(table_position, position));");
  sqlite::Statement info(db, "INSERT INTO asset_info VALUES('format', ?)");
  info.Bind(1, kAssetFormat);
  info.Run();
}

void WriteCatalogEntry(sqlite::Connection& db, int position, const TableData& table) {
  sqlite::Statement entry(db, "INSERT INTO asset_tables VALUES(?, ?, ?, ?)");
  entry.Bind(1, position)
      .Bind(2, table.spec.name)
      .Bind(3, table.spec.id.ToHex())
      .Bind(4, static_cast<int64_t>(table.rows.size()));
  // The row count is stored before the rows are written; the reader compares it with what it
  // finds.
  entry.Run();
  sqlite::Statement column(db, "INSERT INTO asset_columns VALUES(?, ?, ?, ?, ?)");
  for (size_t c = 0; c < table.spec.columns.size(); ++c) {
    const ColumnSpec& spec = table.spec.columns[c];
    // SQLite refuses new bindings on a statement that has run and was not reset.
    column.Reset();
    column.Bind(1, position)
        .Bind(2, static_cast<int64_t>(c))
        .Bind(3, spec.name)
        .Bind(4, spec.id.ToHex())
        .Bind(5, KindName(spec.kind));
    column.Run();
  }
}

// A content column named row_index or row_id clashes with the fixed columns and makes the CREATE
// fail. NOT NULL also stops a NaN, which SQLite stores as NULL.
void CreateRowTable(sqlite::Connection& db, const TableSpec& spec) {
  std::string sql = "CREATE TABLE " + sqlite::QuoteName(spec.name) +
                    "(row_index INTEGER PRIMARY KEY, row_id TEXT NOT NULL";
  for (const ColumnSpec& column : spec.columns)
    sql += ", " + sqlite::QuoteName(column.name) +
           (column.kind == ColumnKind::Int ? " INTEGER NOT NULL" : " REAL NOT NULL");
  db.Execute(sql + ")");
}

void BindCell(sqlite::Statement& insert, int index, const ColumnSpec& spec, const Cell& cell,
              const std::string& table, size_t row) {
  const bool isInt = std::holds_alternative<int32_t>(cell);
  // SQLite would not object itself: 0.5 put into an INTEGER column simply stays 0.5.
  if (isInt != (spec.kind == ColumnKind::Int))
    throw AssetError("table '" + table + "' row " + std::to_string(row) + " column '" + spec.name +
                     "': the value is not of the column's kind");
  if (isInt)
    insert.Bind(index, std::get<int32_t>(cell));
  else
    insert.Bind(index, static_cast<double>(std::get<float>(cell)));
}

void WriteRows(sqlite::Connection& db, const TableData& table) {
  const TableSpec& spec = table.spec;
  std::string sql = "INSERT INTO " + sqlite::QuoteName(spec.name) + " VALUES(?, ?";
  // Three content columns give five placeholders: index, id and three cells, so cell c is bound at
  // c + 3.
  for (size_t c = 0; c < spec.columns.size(); ++c) sql += ", ?";
  sqlite::Statement insert(db, sql + ")");
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    // SQLite keeps old bindings through a reset, so without this check a short row could take over
    // values from the row before.
    if (row.size() != spec.columns.size())
      throw AssetError("table '" + spec.name + "' row " + std::to_string(r) + " has " +
                       std::to_string(row.size()) + " values for " +
                       std::to_string(spec.columns.size()) + " columns");
    insert.Reset();
    insert.Bind(1, static_cast<int64_t>(r))
        .Bind(2, RowIdFor(spec.id, static_cast<int32_t>(r)).ToHex());
    for (size_t c = 0; c < row.size(); ++c)
      BindCell(insert, static_cast<int>(c) + 3, spec.columns[c], row[c], spec.name, r);
    insert.Run();
  }
}

void WriteAll(const std::filesystem::path& path, const std::vector<TableData>& tables) {
  sqlite::Connection db = OpenAssetFile(path, sqlite::Open::Create);
  // No journal and a plain BEGIN: a write that fails leaves a partial file, which
  // WriteAsset removes, so there is nothing to roll back.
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
  // Appended to the whole name, as in content.db.partial, so the file stays in the same folder and
  // the rename need not cross file systems.
  partial += ".partial";
  std::error_code ignored;
  // A file left by an interrupted run would make the CREATE TABLE statements fail.
  std::filesystem::remove(partial, ignored);
  // Always throws, so control never goes on past a call to it.
  auto fail = [&](const std::string& why) {
    std::filesystem::remove(partial, ignored);
    throw AssetError("cannot write content asset '" + path.string() + "': " + why);
  };
  try {
    // The connection is local to WriteAll, so the file is closed before it is renamed or removed.
    WriteAll(partial, tables);
  } catch (const AssetError& e) {
    fail(e.what());
  } catch (const sqlite::Error& e) {
    fail(e.message());
  }
  std::error_code error;
  // Replaces an asset already at the path, which stays untouched until this point.
  std::filesystem::rename(partial, path, error);
  if (error) fail(error.message());
}

}  // namespace tablestore
