#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/SqliteDatabase.h"

struct sqlite3_stmt;

namespace tablestore {

// One prepared statement; finalised with the object. Failures throw AssetError.
class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // True while there is a row to read.
  bool Step();
  void Reset();

  void BindInt(int index, int64_t value);  // 1-based, as SQLite counts
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);

  // 0-based, as SQLite counts result columns.
  bool IsInteger(int column) const;
  bool IsNumber(int column) const;
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;

 private:
  SqliteDatabase& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace tablestore
