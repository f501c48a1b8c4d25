#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An open SQLite file. Every value goes in through bound parameters; SQL text is
// only ever the fixed statements of the caller. Failures throw StoreError.
class SqliteConnection {
 public:
  // Creates the file (readable by its owner only) when it does not exist.
  explicit SqliteConnection(const std::filesystem::path& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const char* sql);
  sqlite3* handle() const { return db_; }
  std::string LastError() const;
  // Rows changed by the last statement.
  int Changes() const;

 private:
  sqlite3* db_ = nullptr;
};

// One prepared statement, finalised with the object.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // 1-based, as SQLite counts parameters.
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, int64_t value);
  // True while there is a row; throws on an error.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  // 0-based result columns.
  std::string Text(int column) const;
  int64_t Int(int column) const;

 private:
  SqliteConnection& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left without Commit.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void Commit();

 private:
  SqliteConnection& db_;
  bool open_ = true;
};

}  // namespace services
