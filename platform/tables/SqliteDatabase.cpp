/*
 * Owns one SQLite connection, turns failed calls into AssetError with SQLite's own message, and
 * quotes names for SQL text.
 */
#include "platform/tables/SqliteDatabase.h"

#include <sqlite3.h>

#include "platform/tables/StoreErrors.h"

namespace tablestore {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path, Mode mode) {
  // The store is used from the main thread only, so the connection needs no lock.
  const int access =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int flags = access | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite usually gives a handle even when opening fails. It must be closed here, after its
    // message is copied, because the destructor does not run when the constructor throws.
    sqlite3_close(db_);
    db_ = nullptr;
    throw AssetError("cannot open the file: " + why);
  }
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_close(db_);
}

void SqliteDatabase::Execute(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a null-terminated string, which a string_view does not promise.
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string why = message ? message : LastError();
    // SQLite allocated the message, so it is released with sqlite3_free once copied.
    sqlite3_free(message);
    throw AssetError(why);
  }
}

std::string SqliteDatabase::LastError() const {
  return sqlite3_errmsg(db_);
}

std::string QuoteName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    // A quote inside the name is doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace tablestore
