/*
 * Wraps one prepared SQLite statement from compiling its text to reading its rows. The constructor
 * compiles the SQL, the binding calls fill in parameters and return the statement so that they can
 * be chained, and Step moves to the next row, whose columns can then be read. Binding results go
 * through Bound and step results through Step; both hand failures to Fail, which turns the
 * connection's current error into an Error. To run a statement again with other values, call Reset
 * before binding.
 */
#include "platform/sqlite/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/sqlite/Error.h"

namespace sqlite {
namespace {

// SQLite reads a null pointer as NULL; an empty value has to point somewhere.
const char* DataOf(std::string_view value) {
  return value.empty() ? "" : value.data();
}

}  // namespace

// The text is passed with its length, so it needs no terminating zero. With no tail pointer asked
// for, only the first statement in the text is compiled.
Statement::Statement(Connection& db, std::string_view sql, Reuse reuse) {
  const unsigned flags = reuse == Reuse::Often ? SQLITE_PREPARE_PERSISTENT : 0;
  const int rc = sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()), flags,
                                    &stmt_, nullptr);
  // Fail cannot be used here: it finds the connection through the statement, and a failed prepare
  // leaves that null.
  if (rc != SQLITE_OK)
    throw Error(sqlite3_extended_errcode(db.handle()), sqlite3_errmsg(db.handle()),
                "prepare " + Excerpt(sql));
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far has to be finalised before its pointer is overwritten, or it would
    // leak and keep its connection from closing.
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

// SQLite keeps only the latest error of a connection, so this has to run before another call on
// the same connection replaces it.
void Statement::Fail(const std::string& doing) const {
  sqlite3* db = sqlite3_db_handle(stmt_);
  throw Error(sqlite3_extended_errcode(db), sqlite3_errmsg(db), doing);
}

std::string Statement::Sql() const {
  const char* sql = sqlite3_sql(stmt_);
  return Excerpt(sql ? sql : "");
}

Statement& Statement::Bound(int rc, int index) {
  if (rc != SQLITE_OK) Fail("bind parameter " + std::to_string(index) + " of " + Sql());
  return *this;
}

Statement& Statement::Bind(int index, int value) {
  return Bound(sqlite3_bind_int(stmt_, index, value), index);
}

Statement& Statement::Bind(int index, int64_t value) {
  return Bound(sqlite3_bind_int64(stmt_, index, value), index);
}

Statement& Statement::Bind(int index, double value) {
  return Bound(sqlite3_bind_double(stmt_, index, value), index);
}

Statement& Statement::Bind(int index, std::string_view text) {
  return Bound(
      sqlite3_bind_text64(stmt_, index, DataOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
      index);
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
  return Bound(sqlite3_bind_blob64(stmt_, index, DataOf(bytes), bytes.size(), SQLITE_TRANSIENT),
               index);
}

Statement& Statement::BindNull(int index) {
  return Bound(sqlite3_bind_null(stmt_, index), index);
}

// Only a row and the normal end return; every other result, a busy database included, throws. Fail
// never returns, so no value is needed after it.
bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail("run " + Sql());
}

void Statement::Run() {
  while (Step()) {
  }
}

// Both calls are needed: sqlite3_reset alone keeps the old parameter values, and SQLite refuses to
// bind to a statement that was stepped and not reset.
void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

ColumnType Statement::Type(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Float;
    case SQLITE_TEXT:
      return ColumnType::Text;
    case SQLITE_BLOB:
      return ColumnType::Blob;
    default:
      return ColumnType::Null;
  }
}

int64_t Statement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double Statement::Double(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string Statement::Text(int column) const {
  // The text is fetched before its size because fetching may convert the value to UTF-8, which
  // changes the byte count. A null pointer, as for NULL, gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

std::string Statement::Blob(int column) const {
  // SQLite returns a null pointer for a blob of no bytes as well as for NULL, so both read as
  // empty; Type tells them apart.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

// Doubles each quote inside the name so that it cannot end the quoted name early: a"b becomes
// "a""b".
std::string QuoteName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace sqlite
