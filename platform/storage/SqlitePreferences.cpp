#include "platform/storage/SqlitePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sqlite3.h>

#include "platform/storage/StorageError.h"

namespace storage {

struct SqlitePreferences::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  ~Statements() {
    for (sqlite3_stmt* s : {get, put, remove, removeAll}) sqlite3_finalize(s);
  }
};

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Creates the file owner-only before SQLite sees it; SQLite gives its log files the
// same permissions as the database file.
void CreateOwnerOnly(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0)
    throw StorageError("cannot create the preferences file " + file.string() + ": " +
                       std::strerror(errno));
  ::close(fd);
}

std::string Reason(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

void Exec(sqlite3* db, const std::filesystem::path& file, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string reason = message ? message : Reason(db);
    sqlite3_free(message);
    throw StorageError("cannot use the preferences file " + file.string() + ": " + reason);
  }
}

int BindKey(sqlite3_stmt* s, std::string_view key) {
  return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path path)
    : path_(std::move(path)), statements_(std::make_unique<Statements>()) {}

SqlitePreferences::~SqlitePreferences() {
  statements_.reset();
  sqlite3_close_v2(db_);
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) CreateOwnerOnly(file);
  std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(file));
  int rc = sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK)
    throw StorageError("cannot open the preferences file " + file.string() + ": " +
                       Reason(store->db_));
  sqlite3_busy_timeout(store->db_, 2000);
  sqlite3_extended_result_codes(store->db_, 1);
  Exec(store->db_, file, "PRAGMA journal_mode=WAL");
  Exec(store->db_, file, "PRAGMA synchronous=NORMAL");
  Exec(store->db_, file, kSchema);
  store->Prepare();
  return store;
}

void SqlitePreferences::Prepare() {
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
      throw StorageError("cannot use the preferences file " + path_.string() + ": " + Reason(db_));
  };
  prepare("SELECT kind, value FROM preferences WHERE key = ?1", &statements_->get);
  prepare(
      "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
      &statements_->put);
  prepare("DELETE FROM preferences WHERE key = ?1", &statements_->remove);
  prepare("DELETE FROM preferences", &statements_->removeAll);
}

bool SqlitePreferences::Find(std::string_view key, Kind kind) const {
  sqlite3_stmt* s = statements_->get;
  sqlite3_reset(s);
  if (BindKey(s, key) != SQLITE_OK) {
    Fail("read");
    return false;
  }
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return sqlite3_column_int(s, 0) == static_cast<int>(kind);
  if (rc != SQLITE_DONE) Fail("read");
  return false;
}

bool SqlitePreferences::HasKey(std::string_view key) const {
  sqlite3_stmt* s = statements_->get;
  sqlite3_reset(s);
  bool found = BindKey(s, key) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW;
  sqlite3_reset(s);
  return found;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
  std::string out(fallback);
  if (Find(key, Kind::Text)) {
    sqlite3_stmt* s = statements_->get;
    const void* data = sqlite3_column_blob(s, 1);
    int size = sqlite3_column_bytes(s, 1);
    out.assign(static_cast<const char*>(data), data ? static_cast<size_t>(size) : 0);
  }
  sqlite3_reset(statements_->get);
  return out;
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
  int out = fallback;
  if (Find(key, Kind::Int)) out = sqlite3_column_int(statements_->get, 1);
  sqlite3_reset(statements_->get);
  return out;
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
  float out = fallback;
  if (Find(key, Kind::Float)) out = static_cast<float>(sqlite3_column_double(statements_->get, 1));
  sqlite3_reset(statements_->get);
  return out;
}

bool SqlitePreferences::SetString(std::string_view key, std::string_view value) {
  return Put(key, Kind::Text, [&](sqlite3_stmt* s) {
    // A blob keeps every byte, zero bytes included; an empty text is an empty blob.
    return sqlite3_bind_blob64(s, 3, value.empty() ? "" : value.data(), value.size(),
                               SQLITE_STATIC);
  });
}

bool SqlitePreferences::SetInt(std::string_view key, int value) {
  return Put(key, Kind::Int, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

bool SqlitePreferences::SetFloat(std::string_view key, float value) {
  return Put(key, Kind::Float, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

bool SqlitePreferences::Put(std::string_view key, Kind kind,
                            const std::function<int(sqlite3_stmt*)>& bind) {
  sqlite3_stmt* s = statements_->put;
  sqlite3_reset(s);
  if (BindKey(s, key) != SQLITE_OK || sqlite3_bind_int(s, 2, static_cast<int>(kind)) != SQLITE_OK ||
      bind(s) != SQLITE_OK) {
    Fail("write");
    sqlite3_clear_bindings(s);
    return false;
  }
  return Run(s, "write");
}

bool SqlitePreferences::DeleteKey(std::string_view key) {
  sqlite3_stmt* s = statements_->remove;
  sqlite3_reset(s);
  if (BindKey(s, key) != SQLITE_OK) {
    Fail("delete");
    return false;
  }
  return Run(s, "delete");
}

bool SqlitePreferences::DeleteAll() {
  sqlite3_stmt* s = statements_->removeAll;
  sqlite3_reset(s);
  return Run(s, "delete all");
}

bool SqlitePreferences::Run(sqlite3_stmt* statement, const char* what) {
  int rc = sqlite3_step(statement);
  bool ok = rc == SQLITE_DONE;
  if (!ok) Fail(what);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

bool SqlitePreferences::Flush() {
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Fail("flush");
    return false;
  }
  return true;
}

void SqlitePreferences::Fail(const char* what) const {
  lastError_ =
      std::string("preferences ") + what + " failed (" + path_.string() + "): " + Reason(db_);
}

}  // namespace storage
