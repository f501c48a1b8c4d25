/*
 * Keeps typed key and value pairs in one SQLite table. Open prepares the file, then the
 * constructor builds four statements that the methods reuse as long as the object lives. The
 * reading methods share one SELECT and the writing ones go through Write, and each resets its
 * statement before it returns, since one left on a row would hold its read transaction open. Open
 * reports a failure by throwing StorageError, the later methods by their result.
 */
#include "platform/storage/SqlitePreferences.h"

#include <chrono>
#include <utility>

#include "platform/sqlite/Error.h"
#include "platform/sqlite/Statement.h"
#include "platform/storage/StorageError.h"

namespace storage {

// Open runs kSchema before this is built, because SQLite cannot prepare a statement against a
// table that does not exist.
struct SqlitePreferences::Statements {
  explicit Statements(sqlite::Connection& db)
      : get(db, "SELECT kind, value FROM preferences WHERE key = ?1", sqlite::Reuse::Often),
        put(db,
            "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            sqlite::Reuse::Often),
        remove(db, "DELETE FROM preferences WHERE key = ?1", sqlite::Reuse::Often),
        removeAll(db, "DELETE FROM preferences", sqlite::Reuse::Often) {}

  sqlite::Statement get;
  // Replaces the kind together with the value, so a key that changes from text to int keeps
  // nothing of its old row.
  sqlite::Statement put;
  sqlite::Statement remove;
  sqlite::Statement removeAll;
};

namespace {

// The value column has no declared type, so SQLite keeps a blob, an integer or a double just as it
// was bound. On later opens the statement changes nothing.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

sqlite::Connection OpenFile(const std::filesystem::path& file) {
  try {
    return sqlite::Connection(file, sqlite::Open::CreateOwnerOnly, sqlite::Threads::Several);
  } catch (const sqlite::Error& e) {
    throw StorageError("cannot open the preferences file " + file.string() + ": " + e.message());
  }
}

}  // namespace

// The members are initialised in the order of their declaration, so Statements is given the member
// db_, not the parameter that was moved from.
SqlitePreferences::SqlitePreferences(std::filesystem::path path, sqlite::Connection db)
    : path_(std::move(path)), db_(std::move(db)), statements_(std::make_unique<Statements>(db_)) {}

// Defined here because unique_ptr needs the complete Statements type to delete it, and the header
// only declares that type.
SqlitePreferences::~SqlitePreferences() = default;

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file) {
  sqlite::Connection db = OpenFile(file);
  try {
    // Set first, so that the next steps, which may need locks on the file, also wait up to two
    // seconds for another connection.
    db.SetBusyTimeout(std::chrono::milliseconds(2000));
    db.UseWriteAheadLog(sqlite::Durability::Normal);
    db.Execute(kSchema);
    // The constructor is private, so make_unique cannot reach it. It runs inside the try because
    // building the statements can fail too.
    return std::unique_ptr<SqlitePreferences>(new SqlitePreferences(file, std::move(db)));
  } catch (const sqlite::Error& e) {
    throw StorageError("cannot use the preferences file " + file.string() + ": " + e.message());
  }
}

// A kind mismatch counts as not found and records no error: for a key holding text (0), GetInt
// asks for Int (1), the comparison fails and the caller gets its fallback.
bool SqlitePreferences::Find(std::string_view key, Kind kind) const {
  sqlite::Statement& s = statements_->get;
  try {
    s.Reset();
    s.Bind(1, key);
    return s.Step() && s.Int(0) == static_cast<int>(kind);
  } catch (const sqlite::Error& e) {
    Fail("read", e);
    return false;
  }
}

// Accepts a row of whatever kind, and leaves lastError_ as it was when the read fails.
bool SqlitePreferences::HasKey(std::string_view key) const {
  sqlite::Statement& s = statements_->get;
  bool found = false;
  try {
    s.Reset();
    found = s.Bind(1, key).Step();
  } catch (const sqlite::Error&) {
    // A key that cannot be read is not there for the caller.
  }
  s.Reset();
  return found;
}

TextRead SqlitePreferences::ReadString(std::string_view key) const {
  sqlite::Statement& s = statements_->get;
  TextRead out;
  try {
    s.Reset();
    s.Bind(1, key);
    if (!s.Step()) {
      out.status = TextRead::Status::Absent;
    } else if (s.Int(0) != static_cast<int>(Kind::Text) ||
               (s.Type(1) != sqlite::ColumnType::Blob && s.Type(1) != sqlite::ColumnType::Text)) {
      // A value of another kind is Failed, not Absent, so the caller can tell it from a missing
      // key. SetString stores blobs, but a value held as SQLite text is accepted as well.
      out.status = TextRead::Status::Failed;
      lastError_ = "preferences read of \"" + std::string(key) + "\" failed (" + path_.string() +
                   "): it holds a value of another kind than text";
      out.error = lastError_;
    } else {
      out.status = TextRead::Status::Found;
      // Taken before the Reset below, because SQLite's column memory lasts only until the
      // statement is stepped or reset.
      out.value = s.Blob(1);
    }
  } catch (const sqlite::Error& e) {
    Fail("read of \"" + std::string(key) + "\"", e);
    out.status = TextRead::Status::Failed;
    out.error = lastError_;
  }
  s.Reset();
  return out;
}

// Absent and Failed both give the fallback.
std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
  TextRead read = ReadString(key);
  return read.status == TextRead::Status::Found ? read.value : std::string(fallback);
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
  int out = fallback;
  // The value must be read before the Reset, while Find has left the statement on its row.
  if (Find(key, Kind::Int)) out = static_cast<int>(statements_->get.Int(1));
  statements_->get.Reset();
  return out;
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
  float out = fallback;
  if (Find(key, Kind::Float)) out = static_cast<float>(statements_->get.Double(1));
  statements_->get.Reset();
  return out;
}

bool SqlitePreferences::SetString(std::string_view key, std::string_view value) {
  // A blob keeps every byte, zero bytes included.
  return Put(key, Kind::Text, [&](sqlite::Statement& s) { s.BindBlob(3, value); });
}

bool SqlitePreferences::SetInt(std::string_view key, int value) {
  return Put(key, Kind::Int, [&](sqlite::Statement& s) { s.Bind(3, value); });
}

bool SqlitePreferences::SetFloat(std::string_view key, float value) {
  // A double holds every finite float exactly, so the cast back in GetFloat returns the same
  // number.
  return Put(key, Kind::Float,
             [&](sqlite::Statement& s) { s.Bind(3, static_cast<double>(value)); });
}

// The kind is stored as its number, so changing the values of Kind would make existing files read
// wrongly.
bool SqlitePreferences::Put(std::string_view key, Kind kind, const Binder& bindValue) {
  return Write(statements_->put, "write", [&](sqlite::Statement& s) {
    s.Bind(1, key).Bind(2, static_cast<int>(kind));
    bindValue(s);
  });
}

bool SqlitePreferences::DeleteKey(std::string_view key) {
  // Deleting a key that is not there matches no rows, which is no error, so the result is true.
  return Write(statements_->remove, "delete", [&](sqlite::Statement& s) { s.Bind(1, key); });
}

bool SqlitePreferences::DeleteAll() {
  return Write(statements_->removeAll, "delete all", [](sqlite::Statement&) {});
}

bool SqlitePreferences::Write(sqlite::Statement& statement, const char* what, const Binder& bind) {
  bool ok = true;
  try {
    statement.Reset();
    bind(statement);
    statement.Run();
  } catch (const sqlite::Error& e) {
    Fail(what, e);
    ok = false;
  }
  // Outside the try, so the shared statement is reset after a failure as well as after a success.
  statement.Reset();
  return ok;
}

bool SqlitePreferences::Flush() {
  try {
    db_.Checkpoint();
    return true;
  } catch (const sqlite::Error& e) {
    Fail("flush", e);
    return false;
  }
}

// Nothing clears lastError_ after a success, so it has a meaning only right after a failed call.
// It is mutable because the const reads record errors too.
void SqlitePreferences::Fail(const std::string& what, const sqlite::Error& error) const {
  lastError_ = "preferences " + what + " failed (" + path_.string() + "): " + error.message();
}

}  // namespace storage
