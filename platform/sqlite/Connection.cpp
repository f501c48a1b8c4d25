/*
 * Owns one SQLite handle and turns failures to open, checkpoint or execute into Error. The
 * constructor picks the flags, opens the file and switches on extended result codes; the
 * destructor and move assignment release the handle through Close. A connection that was moved
 * from holds a null db_.
 */
#include "platform/sqlite/Connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/sqlite/Error.h"

namespace sqlite {
namespace {

// Makes a missing file with owner-only permissions; an existing file is left as it is.
void CreateOwnerOnly(const std::filesystem::path& file) {
  // O_EXCL makes the check and the creation one step, so a file that another process made
  // meanwhile gives EEXIST and is kept.
  int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno != EEXIST)
    throw Error(SQLITE_CANTOPEN, std::strerror(errno), "create " + file.string());
}

int Flags(Open mode, Threads threads) {
  const int access =
      mode == Open::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // With NOMUTEX SQLite does not lock the connection itself, so callers must not use it from two
  // threads at once.
  return access | (threads == Threads::One ? SQLITE_OPEN_NOMUTEX : SQLITE_OPEN_FULLMUTEX);
}

}  // namespace

Connection::Connection(const std::filesystem::path& file, Open mode, Threads threads)
    : file_(file) {
  if (mode == Open::CreateOwnerOnly) CreateOwnerOnly(file);
  const int rc = sqlite3_open_v2(file.c_str(), &db_, Flags(mode, threads), nullptr);
  if (rc != SQLITE_OK) {
    // A failed open can still leave a handle. Its code and message are copied before Close
    // releases it, and Close is called here because a throwing constructor runs no destructor.
    const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    throw Error(code, std::move(message), "open " + file.string());
  }
  sqlite3_extended_result_codes(db_, 1);
}

Connection::~Connection() {
  Close();
}

Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), file_(std::move(other.file_)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    file_ = std::move(other.file_);
  }
  return *this;
}

void Connection::Close() {
  // The _v2 form waits for statements still open instead of failing.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Connection::SetBusyTimeout(std::chrono::milliseconds wait) {
  sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

void Connection::UseWriteAheadLog(Durability durability) {
  Execute("PRAGMA journal_mode=WAL");
  // The journal mode stays with the file, but synchronous belongs to this connection and has to be
  // set on each one.
  if (durability == Durability::Normal) Execute("PRAGMA synchronous=NORMAL");
}

void Connection::Checkpoint() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) !=
      SQLITE_OK)
    throw Error(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), "checkpoint the log");
}

void Connection::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminating zero, which a string_view need not have.
  const std::string text(sql);
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    // Copied first, because the message is SQLite's own allocation and is freed on the next line.
    std::string why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw Error(rc, std::move(why), "execute " + Excerpt(sql));
  }
}

// Counts for the last INSERT, UPDATE or DELETE; other statements leave the number as it was.
int Connection::Changes() const {
  return sqlite3_changes(db_);
}

}  // namespace sqlite
