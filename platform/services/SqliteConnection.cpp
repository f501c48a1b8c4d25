/*
 * Wraps SQLite's C handles in objects that release them on destruction and turn failures into
 * StoreError. A connection is opened first; statements are prepared on it, bound, stepped and read
 * column by column, and a transaction brackets such work. Statements and transactions hold a
 * reference to the connection, so they must be destroyed before it: sqlite3_close refuses to close
 * while a statement is unfinalized.
 */
#include "platform/services/SqliteConnection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace services {
namespace {

// Makes the file with owner-only permissions before SQLite opens it.
void CreateOwnerOnly(const std::filesystem::path& path) {
  // O_EXCL makes this fail on an existing file, whose permissions stay as they are. The failure is
  // ignored because the open that follows reports real trouble.
  int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) close(fd);
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  CreateOwnerOnly(path);
  int rc =
      sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close. The destructor does not
    // run when a constructor throws, hence the close here.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open " + path.string() + ": " + why);
  }
  // Another process (a second data folder on the same backend file) may hold the lock briefly.
  sqlite3_busy_timeout(db_, 3000);
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string why = message ? message : LastError();
    sqlite3_free(message);
    throw StoreError(why);
  }
}

int SqliteConnection::Changes() const {
  return sqlite3_changes(db_);
}

std::string SqliteConnection::LastError() const {
  return sqlite3_errmsg(db_);
}

SqliteStatement::SqliteStatement(SqliteConnection& db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK)
    throw StoreError(db.LastError());
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // Parameters count from 1, columns from 0. SQLITE_TRANSIENT makes SQLite copy the text, so the
  // view need not outlive the call.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    throw StoreError(db_.LastError());
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) throw StoreError(db_.LastError());
  return *this;
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw StoreError(db_.LastError());
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its size because fetching may convert the value, and the size must
  // be that of the converted text. NULL reads as an empty string.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

SqliteTransaction::SqliteTransaction(SqliteConnection& db) : db_(db) {
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at the
  // first write.
  db_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (open_) {
    try {
      db_.Execute("ROLLBACK");
    } catch (const StoreError&) {
      // Nothing more can be done; SQLite rolls back on close.
    }
  }
}

void SqliteTransaction::Commit() {
  // If COMMIT throws, open_ stays true and the destructor rolls back.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace services
