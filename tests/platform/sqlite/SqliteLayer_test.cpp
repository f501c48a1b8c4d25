/*
 * Checks the layer over SQLite with real database files in temporary folders: values come back
 * with the type they were bound with, transactions commit or roll back, and errors say what was
 * being done. Two tests run over tables of closures, which RoundTrips and ErrorCases build, so a
 * new case is a new row. Statements are declared after the connection they use and are therefore
 * destroyed before it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sqlite/Connection.h"
#include "platform/sqlite/Error.h"
#include "platform/sqlite/Statement.h"
#include "platform/sqlite/Transaction.h"
#include "tests/support/TempDir.h"

namespace {

using sqlite::ColumnType;
using sqlite::Connection;
using sqlite::Statement;

// Creates the file if needed and also opens one that exists, which the error cases below rely on.
Connection OpenNew(const std::filesystem::path& file) {
  return Connection(file, sqlite::Open::Create, sqlite::Threads::One);
}

// SQLite cannot bind a table name as a parameter, so it is pasted into the text and must be a
// plain name from the tests. A count gives one row even for an empty table, so a single Step is
// enough.
int64_t CountRows(Connection& db, const char* table) {
  Statement count(db, std::string("SELECT count(*) FROM ") + table);
  count.Step();
  return count.Int(0);
}

// Runs what and hands back the Error it throws.
sqlite::Error ErrorOf(const std::function<void()>& what) {
  try {
    what();
  } catch (const sqlite::Error& e) {
    return e;
  }
  // Thrown outside the try block, so a call that should have failed but did not ends the test with
  // this message. Exceptions of other types pass through unchanged.
  throw std::logic_error("no sqlite::Error was thrown");
}

// One value's way into the database and out again. The bind function fills parameter 1 and the
// check reads column 0, because SQLite counts parameters from one and columns from zero.
struct RoundTrip {
  const char* what;
  std::function<void(Statement&)> bind;
  ColumnType type;
  std::function<void(const Statement&)> check;
};

std::vector<RoundTrip> RoundTrips() {
  // The length is given because the bytes start with a zero: built from the pointer alone, the
  // string would be empty.
  const std::string bytes("\0a\xFF\0", 4);
  const std::string text = "caf\xC3\xA9 \xEB\xAC\xB8";  // UTF-8 beyond ASCII
  // The closures capture bytes and text by value, as they outlive this function. An empty
  // string_view has a null pointer, which SQLite itself would store as NULL, so the empty rows
  // show that the layer keeps them as text and blob. A null also reads as "", so only the column
  // type tells them apart.
  return {
      {"int", [](Statement& s) { s.Bind(1, std::numeric_limits<int>::min()); }, ColumnType::Integer,
       [](const Statement& s) { EXPECT_EQ(s.Int(0), std::numeric_limits<int>::min()); }},
      {"int64", [](Statement& s) { s.Bind(1, std::numeric_limits<int64_t>::max()); },
       ColumnType::Integer,
       [](const Statement& s) { EXPECT_EQ(s.Int(0), std::numeric_limits<int64_t>::max()); }},
      {"double", [](Statement& s) { s.Bind(1, -0.1); }, ColumnType::Float,
       [](const Statement& s) { EXPECT_EQ(s.Double(0), -0.1); }},
      {"text", [text](Statement& s) { s.Bind(1, text); }, ColumnType::Text,
       [text](const Statement& s) { EXPECT_EQ(s.Text(0), text); }},
      {"empty text", [](Statement& s) { s.Bind(1, std::string_view()); }, ColumnType::Text,
       [](const Statement& s) { EXPECT_EQ(s.Text(0), ""); }},
      {"blob", [bytes](Statement& s) { s.BindBlob(1, bytes); }, ColumnType::Blob,
       [bytes](const Statement& s) { EXPECT_EQ(s.Blob(0), bytes); }},
      {"empty blob", [](Statement& s) { s.BindBlob(1, std::string_view()); }, ColumnType::Blob,
       [](const Statement& s) { EXPECT_EQ(s.Blob(0), ""); }},
      {"null", [](Statement& s) { s.BindNull(1); }, ColumnType::Null,
       [](const Statement& s) { EXPECT_EQ(s.Text(0), ""); }},
  };
}

TEST(SqliteLayerTest, EachBoundTypeIsReadBackAsItWasStoredAfterReopening) {
  testing_support::TempDir dir;
  const auto file = dir / "values.sqlite";
  const auto cases = RoundTrips();
  {
    Connection db = OpenNew(file);
    // Column v has no declared type, so SQLite converts nothing and stores each value as it was
    // bound.
    db.Execute("CREATE TABLE t(position INTEGER PRIMARY KEY, v)");
    // The position is parameter 2, which leaves parameter 1 to the row's bind function.
    Statement insert(db, "INSERT INTO t VALUES (?2, ?1)");
    for (size_t i = 0; i < cases.size(); ++i) {
      // SQLite refuses to bind to a statement that has run and has not been reset.
      insert.Reset();
      insert.Bind(2, static_cast<int64_t>(i));
      cases[i].bind(insert);
      insert.Run();
    }
  }
  // The writing connection was closed at the end of the block, so what is read here comes from the
  // file and not from the writer's cache.
  Connection db(file, sqlite::Open::ReadOnly, sqlite::Threads::Several);
  Statement select(db, "SELECT v FROM t ORDER BY position");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.Type(0), c.type);
    c.check(select);
  }
  EXPECT_FALSE(select.Step());
}

TEST(SqliteLayerTest, TransactionCommitsOrRollsBackWhenLeft) {
  testing_support::TempDir dir;
  Connection db = OpenNew(dir / "tx.sqlite");
  db.Execute("CREATE TABLE t(k TEXT PRIMARY KEY)");
  auto insert = [&](const char* key) {
    // The statement is a temporary and is finished by the end of this line, so none is left open
    // when the transaction commits or rolls back.
    Statement(db, "INSERT INTO t VALUES (?1)").Bind(1, key).Run();
  };

  EXPECT_THROW(
      {
        sqlite::Transaction tx(db);
        insert("a");
        insert("b");
        throw std::runtime_error("a failure between the writes");
      },
      std::runtime_error);
  // The exception destroys tx on its way out, and that destructor does the rolling back; the two
  // inserts had already succeeded.
  EXPECT_EQ(CountRows(db, "t"), 0) << "an exception rolls back every write of the transaction";

  {
    sqlite::Transaction tx(db);
    insert("c");
  }
  EXPECT_EQ(CountRows(db, "t"), 0) << "leaving without Commit rolls back";

  {
    sqlite::Transaction tx(db);
    insert("d");
    // The repeated key undoes only its own statement. The transaction stays open, so Commit still
    // keeps the first "d".
    EXPECT_THROW(insert("d"), sqlite::Error);
    tx.Commit();
  }
  EXPECT_EQ(CountRows(db, "t"), 1) << "a committed write stays, a failed statement does not end it";
  // After a commit the same connection can begin another transaction. The rows are then "d" and
  // "e".
  sqlite::Transaction again(db);
  insert("e");
  again.Commit();
  EXPECT_EQ(CountRows(db, "t"), 2);
}

// One failure and what the Error must say about it. The code is SQLite's extended one, and doing
// names the step that failed: open, prepare, bind, run or execute.
struct ErrorCase {
  const char* what;
  // Makes the failure happen in a fresh folder.
  std::function<void(const testing_support::TempDir&)> fail;
  int code;
  std::string message;
  std::string doing;
};

std::vector<ErrorCase> ErrorCases() {
  return {
      {"constraint violation",
       [](const auto& dir) {
         Connection db = OpenNew(dir / "db.sqlite");
         db.Execute("CREATE TABLE t(k TEXT UNIQUE)");
         Statement insert(db, "INSERT INTO t VALUES (?1)");
         insert.Bind(1, "x").Run();
         // The first insert succeeds. The reset lets the same statement run again with the same
         // key, and that second run is the one that must fail.
         insert.Reset();
         insert.Bind(1, "x").Run();
       },
       SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: t.k", "run INSERT INTO t VALUES (?1)"},
      {"file that is not a database",
       [](const auto& dir) {
         std::ofstream(dir / "db.sqlite") << "id,price\n1,2\n";
         // Opening succeeds even though the file holds plain text, because SQLite does not read it
         // until it needs the schema. The failure therefore belongs to the prepare.
         Connection db = OpenNew(dir / "db.sqlite");
         Statement(db, "SELECT count(*) FROM sqlite_master").Step();
       },
       SQLITE_NOTADB, "file is not a database", "prepare SELECT count(*) FROM sqlite_master"},
      {"damaged page of a database",
       [](const auto& dir) {
         int64_t pageSize = 0;
         {
           Connection db = OpenNew(dir / "db.sqlite");
           db.Execute("CREATE TABLE t(v); INSERT INTO t VALUES (1), (2)");
           // The page size is asked for, as the damage must start exactly where the second page
           // does. With pages of 4096 bytes that is offset 4096. The block closes the connection
           // before the file is changed underneath it.
           Statement size(db, "PRAGMA page_size");
           size.Step();
           pageSize = size.Int(0);
         }
         // The table's page follows the schema's; its header becomes nonsense.
         std::fstream file(dir / "db.sqlite", std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(pageSize);
         file << std::string(64, '\xFF');
         file.close();
         Connection db = OpenNew(dir / "db.sqlite");
         // The schema's page is intact, so the statement prepares and only reading the rows meets
         // the damage.
         Statement(db, "SELECT v FROM t").Run();
       },
       SQLITE_CORRUPT, "database disk image is malformed", "run SELECT v FROM t"},
      {"write to a file opened read-only",
       [](const auto& dir) {
         // A read-only open needs a database that is already there, so a temporary connection
         // makes it first and closes at once.
         OpenNew(dir / "db.sqlite").Execute("CREATE TABLE t(v)");
         Connection db(dir / "db.sqlite", sqlite::Open::ReadOnly, sqlite::Threads::One);
         db.Execute("INSERT INTO t VALUES (1)");
       },
       SQLITE_READONLY, "attempt to write a readonly database", "execute INSERT INTO t VALUES (1)"},
      {"parameter that is not in the statement",
       [](const auto& dir) {
         Connection db = OpenNew(dir / "db.sqlite");
         // The statement has one parameter, so 2 is out of range. SQLite words this as a column
         // index for parameters as well.
         Statement(db, "SELECT ?1").Bind(2, 5);
       },
       SQLITE_RANGE, "column index out of range", "bind parameter 2 of SELECT ?1"},
  };
}

TEST(SqliteLayerTest, ErrorsCarrySqlitesCodeAndMessageAndWhatWasBeingDone) {
  for (const auto& c : ErrorCases()) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    const sqlite::Error e = ErrorOf([&] { c.fail(dir); });
    EXPECT_EQ(e.code(), c.code) << e.what();
    // The low eight bits of an extended code are its primary code: SQLITE_CONSTRAINT_UNIQUE is
    // 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    EXPECT_EQ(e.primaryCode(), c.code & 0xff);
    EXPECT_EQ(e.message(), c.message);
    EXPECT_EQ(e.doing(), c.doing);
    EXPECT_EQ(std::string(e.what()), "cannot " + c.doing + ": " + c.message);
  }
}

TEST(SqliteLayerTest, FileThatCannotBeMadeNamesThePathAndTheReason) {
  testing_support::TempDir dir;
  // The parent folder is not there, and opening a database does not make it.
  const auto file = dir / "missing-folder" / "db.sqlite";
  const sqlite::Error created =
      ErrorOf([&] { Connection(file, sqlite::Open::CreateOwnerOnly, sqlite::Threads::One); });
  EXPECT_EQ(created.code(), SQLITE_CANTOPEN);
  EXPECT_EQ(created.doing(), "create " + file.string());
  // The owner-only way of creating reports the operating system's reason. For the ordinary open
  // below, the message only has to be present.
  EXPECT_EQ(created.message(), "No such file or directory");
  const sqlite::Error opened = ErrorOf([&] { OpenNew(file); });
  EXPECT_EQ(opened.primaryCode(), SQLITE_CANTOPEN);
  EXPECT_EQ(opened.doing(), "open " + file.string());
  EXPECT_FALSE(opened.message().empty());
}

}  // namespace
