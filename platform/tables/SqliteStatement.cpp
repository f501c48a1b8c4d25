/*
 * Wraps one prepared statement. The usual order is to bind parameters, call Step until it returns
 * false while reading the columns of each row, and call Reset before binding for another run. The
 * statement keeps a reference to its database for error messages, so the database must outlive it.
 */
#include "platform/tables/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/tables/StoreErrors.h"

namespace tablestore {

SqliteStatement::SqliteStatement(SqliteDatabase& db, std::string_view sql) : db_(db) {
  // The length is passed because the view need not be null-terminated. Only the first statement in
  // the text is compiled.
  if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK)
    throw AssetError(db.LastError());
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw AssetError(db_.LastError());
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not bound
  // again then reads as NULL.
  sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::BindInt(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) throw AssetError(db_.LastError());
}

void SqliteStatement::BindDouble(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) throw AssetError(db_.LastError());
}

void SqliteStatement::BindText(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view needs to last only for this call.
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    throw AssetError(db_.LastError());
}

bool SqliteStatement::IsInteger(int column) const {
  // Ask for the type before reading the value: a read that converts the value leaves the reported
  // type undefined.
  return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::IsNumber(int column) const {
  const int type = sqlite3_column_type(stmt_, column);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::Double(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // SQLite returns a null pointer for NULL, which becomes an empty string here, the same as empty
  // text.
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace tablestore
