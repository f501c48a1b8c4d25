/*
 * Runs the embedded backend as one or more devices over a single SQLite file and checks what
 * opening it keeps, converts or refuses. The tests first put something on disk, such as an old
 * session, an old table layout or bytes that are no database, and then construct a device, so the
 * files must be in place before that. Accounts and documents live in the shared file, while each
 * device has its session in a folder of its own. The last test works on the store directly, with
 * no device between.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RankEntry.h"
#include "platform/sqlite/Connection.h"
#include "platform/sqlite/Statement.h"
#include "tests/support/BackendDriver.h"
#include "tests/support/TempDir.h"

namespace {

using services::DocumentSnapshot;
using services::Done;
using services::TaskStatus;
using services::User;
using services::ValueMap;
using testing_support::Await;

// One device: a data folder of its own, sharing the backend file of the fixture.
struct Device {
  // The name picks the session folder, so two names in one directory are two devices on the same
  // store, and the same name again is the same device restarted. The runner is held by reference
  // and must outlive the device.
  Device(engine::HeadlessRunner& runner, const testing_support::TempDir& dir,
         const std::string& name)
      : runner(runner),
        backend(runner.world().dispatcher(),
                {dir / "backend.sqlite", dir / (name + "-data") / "backend-session.json"}) {}

  // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
  // one. After a failure the caller goes on with whatever user the failed result holds.
  User SignInAnonymously() {
    auto r = Await<User>(runner, [&](auto done) { backend.SignInAnonymously(done); });
    EXPECT_TRUE(r.succeeded()) << r.error;
    return r.value;
  }
  // The display name is made from the id, so "local-old" signs in as "Name of local-old".
  User SignIn(const std::string& playerId) {
    auto r = Await<User>(runner, [&](auto done) {
      backend.SignInWithCredential({playerId, "Name of " + playerId, "code"}, done);
    });
    EXPECT_TRUE(r.succeeded()) << r.error;
    return r.value;
  }
  // Unlike the sign-in helpers, this and the ones below hand the result back unjudged, so a test
  // can expect a fault as well as a success.
  services::TaskResult<DocumentSnapshot> Get(const std::string& c, const std::string& id) {
    return Await<DocumentSnapshot>(runner, [&](auto done) { backend.GetDocument(c, id, done); });
  }
  services::TaskResult<Done> Set(const std::string& c, const std::string& id, ValueMap f) {
    return Await<Done>(runner, [&](auto done) { backend.SetDocument(c, id, f, done); });
  }
  services::TaskResult<Done> Create(const std::string& c, const std::string& id, ValueMap f) {
    return Await<Done>(runner, [&](auto done) { backend.CreateDocument(c, id, f, done); });
  }
  services::TaskResult<Done> Delete(const std::string& c, const std::string& id) {
    return Await<Done>(runner, [&](auto done) { backend.DeleteDocument(c, id, done); });
  }
  services::TaskResult<std::vector<DocumentSnapshot>> Query(const std::string& c,
                                                            std::vector<services::OrderBy> order,
                                                            size_t limit) {
    return Await<std::vector<DocumentSnapshot>>(
        runner, [&](auto done) { backend.Query(c, order, limit, done); });
  }

  engine::HeadlessRunner& runner;
  services::EmbeddedBackend backend;
};

class EmbeddedBackendTest : public ::testing::Test {
 protected:
  // Operators' documents, written past the rules as the admin tool does.
  void Admin(const std::string& c, const std::string& id, const ValueMap& f) {
    // The store is a temporary, closed again at the end of the statement, so the document reaches
    // devices only through the file.
    services::EmbeddedStore(dir / "backend.sqlite").Put(c, id, f);
  }

  // Declared before the runner so that it is destroyed after it; devices are locals of a test and
  // go before both.
  testing_support::TempDir dir;
  engine::HeadlessRunner runner;
};

// A device that kept the bare account id (before sessions had tokens) keeps its
// account once; afterwards an edited id opens nothing.
TEST_F(EmbeddedBackendTest, AnOldSessionFileIsTakenOnceForItsAccount) {
  // This store also closes at the end of its statement, before the phone opens the same file.
  std::string uid = services::EmbeddedStore(dir / "backend.sqlite").CreateAnonymous().uid;
  std::filesystem::create_directories(dir / "phone-data");
  std::ofstream(dir / "phone-data" / "backend-session.json") << "{\"uid\": \"" << uid << "\"}";
  {
    Device phone(runner, dir, "phone");
    ASSERT_TRUE(phone.backend.CurrentUser());
    EXPECT_EQ(phone.backend.CurrentUser()->uid, uid);
    // Signing in anonymously with a session in place must return that account and not create
    // another.
    EXPECT_EQ(phone.SignInAnonymously().uid, uid) << "the upgrading guest keeps the account";
  }
  std::filesystem::create_directories(dir / "other-data");
  // These are the same bytes the phone started with, in a folder that has never been used. Only
  // the shared store can tell the two apart, so a refusal shows that the conversion is recorded
  // there.
  std::ofstream(dir / "other-data" / "backend-session.json") << "{\"uid\": \"" << uid << "\"}";
  Device other(runner, dir, "other");
  EXPECT_FALSE(other.backend.CurrentUser()) << "converted once only";
}

// A file of the first version: player ids in the clear, rank entries among the
// documents. Opening it keeps every account and entry and hashes the ids.
TEST_F(EmbeddedBackendTest, AFileOfTheFirstVersionIsBroughtUpToDate) {
  {
    // The old tables are written with raw SQL because the store itself would create the current
    // layout. One row of each kind is enough to follow: player local-old leads to account A1,
    // which owns rank entry A1_0. The enclosing block closes the connection before the phone opens
    // the file.
    sqlite::Connection db(dir / "backend.sqlite", sqlite::Open::Create, sqlite::Threads::One);
    db.Execute(
        "PRAGMA application_id = 1363299141;"
        "CREATE TABLE accounts (uid TEXT PRIMARY KEY, display_name TEXT NOT NULL,"
        " anonymous INTEGER NOT NULL, created INTEGER NOT NULL);"
        "CREATE TABLE credentials (provider TEXT NOT NULL, player_id TEXT NOT NULL,"
        " uid TEXT NOT NULL, PRIMARY KEY (provider, player_id));"
        "CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL,"
        " body TEXT NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (collection, id));"
        "CREATE TABLE analytics_events (seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL,"
        " name TEXT NOT NULL, parameters TEXT NOT NULL, logged INTEGER NOT NULL);"
        "INSERT INTO accounts VALUES ('A1', 'Old', 0, 1);"
        "INSERT INTO credentials VALUES ('games-platform', 'local-old', 'A1');"
        "INSERT INTO documents VALUES ('rank', 'A1_0', '{\"time\":\"03/07/2025 "
        "23:05:09\",\"uid\":\"A1\","
        "\"names\":\"Old\",\"version\":\"1.0.0\",\"level\":7,\"exp\":1,\"combat\":2,"
        "\"costume\":0,\"pet\":1}', 1);");
  }
  Device phone(runner, dir, "phone");
  // The credential must still be found from the clear id after the stored one was hashed; a miss
  // would show up here as a uid other than A1.
  EXPECT_EQ(phone.SignIn("local-old").uid, "A1") << "the player keeps the account";
  // The entry was stored as an ordinary document, so finding it through a board's order shows that
  // it can be ranked after the upgrade.
  auto board = testing_support::Await<std::vector<DocumentSnapshot>>(runner, [&](auto done) {
    phone.backend.Query("rank", services::BoardOrder(services::RankBoard::Level), 20, done);
  });
  ASSERT_TRUE(board.succeeded()) << board.error;
  ASSERT_EQ(board.value.size(), 1u);
  EXPECT_EQ(board.value[0].id, "A1_0");
  sqlite::Connection db(dir / "backend.sqlite", sqlite::Open::ReadOnly, sqlite::Threads::One);
  // Looks at the table itself. With the sign-in above having found A1, a count of 0 means the row
  // was rewritten and not merely lost.
  sqlite::Statement s(db, "SELECT count(*) FROM credentials WHERE player_id = 'local-old'");
  // A bare count yields one row even when nothing matches, so this step succeeds whatever the
  // count is.
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(0), 0) << "the player id is kept only as a hash";
}

TEST_F(EmbeddedBackendTest, AFileThatIsNotABackendIsLeftAloneAndEveryCallFaults) {
  {
    // The block closes the stream, so the bytes are on disk before the device tries to open them.
    std::ofstream junk(dir / "backend.sqlite");
    junk << "not a database";
  }
  Device me(runner, dir, "me");
  // A failed open does not throw from the constructor: the reason is kept to be read here, and
  // later calls still answer, with a fault that names the file.
  EXPECT_FALSE(me.backend.openError().empty());
  EXPECT_FALSE(me.backend.CreateDefaultApp());
  auto r = Await<User>(runner, [&](auto done) { me.backend.SignInAnonymously(done); });
  EXPECT_EQ(r.status, TaskStatus::Faulted);
  EXPECT_NE(r.error.find("backend.sqlite"), std::string::npos) << r.error;
  std::ifstream in(dir / "backend.sqlite");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Compares the whole content, since an open that may create a database must not write its own
  // over a file it does not recognise.
  EXPECT_EQ(text, "not a database");
}

// The admin tool and the backend's own open catch StoreError only; a failure inside
// SQLite must reach them as one too, with SQLite's reason.
TEST_F(EmbeddedBackendTest, ASqliteFailureInsideACallIsAStoreError) {
  services::EmbeddedStore store(dir / "backend.sqlite");
  store.Put("notice", "n1", {{"text", "hello"}});
  // Drops the table through a second connection while the store stays open, so the failure arises
  // inside a later call and not on opening. The Put above made sure the table was there and in
  // use.
  sqlite::Connection(dir / "backend.sqlite", sqlite::Open::Create, sqlite::Threads::One)
      .Execute("DROP TABLE documents");
  try {
    store.Get("notice", "n1");
    // FAIL records the failure and returns; by default it throws nothing, so the catch below
    // cannot swallow it.
    FAIL() << "a missing table was read";
  } catch (const services::StoreError& e) {
    // The exact match also rules out any prefix or rewording around SQLite's own message.
    EXPECT_EQ(std::string(e.what()), "no such table: documents");
  }
  // Reading a whole collection must turn the failure into the same type as reading one document
  // does.
  EXPECT_THROW(store.List("notice"), services::StoreError);
}

}  // namespace
