#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sqlite/Connection.h"

struct sqlite3_stmt;

namespace sqlite {

// The kind of value a result column holds in the current row.
enum class ColumnType { Integer, Float, Text, Blob, Null };

// Once: run a few times and dropped. Often: kept for the life of the connection and
// run again and again, which SQLite prepares with that in mind.
enum class Reuse { Once, Often };

// One prepared statement, finalised with the object; it must not outlive its
// connection. Every value goes in through a bound parameter, never into the SQL text.
// Every failure throws Error.
class Statement {
 public:
  Statement(Connection& db, std::string_view sql, Reuse reuse = Reuse::Once);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as SQLite counts them. Text and blobs are copied, so the
  // caller's buffer may go at once; an empty one is stored as empty, not as NULL.
  Statement& Bind(int index, int value);
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view text);
  // Every byte, zero bytes included.
  Statement& BindBlob(int index, std::string_view bytes);
  Statement& BindNull(int index);

  // True while there is a row to read.
  bool Step();
  // Steps to the end, for a statement whose rows (if any) are not needed.
  void Run();
  // Back to before the first step, with every parameter cleared. A failure of the
  // last step was thrown by Step already, so it is not reported again.
  void Reset();

  // Result columns count from 0, as SQLite counts them. Read the type before the
  // value: reading a value may convert it.
  ColumnType Type(int column) const;
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;
  std::string Blob(int column) const;

 private:
  // Passes a binding's result on; a failure throws.
  Statement& Bound(int rc, int index);
  [[noreturn]] void Fail(const std::string& doing) const;
  std::string Sql() const;

  sqlite3_stmt* stmt_ = nullptr;
};

// A name (of a table or a column) quoted for use in SQL text.
std::string QuoteName(std::string_view name);

}  // namespace sqlite
