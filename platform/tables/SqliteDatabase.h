#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace tablestore {

// An open SQLite file; closed with the object. Failures throw AssetError.
class SqliteDatabase {
 public:
  enum class Mode { ReadOnly, Create };
  SqliteDatabase(const std::filesystem::path& path, Mode mode);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void Execute(std::string_view sql);
  sqlite3* handle() const { return db_; }
  std::string LastError() const;

 private:
  sqlite3* db_ = nullptr;
};

// A name quoted for use in SQL text.
std::string QuoteName(std::string_view name);

}  // namespace tablestore
