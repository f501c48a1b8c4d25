#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/sqlite/Connection.h"
#include "tests/platform/services/BackendDriver.h"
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
  Device(engine::HeadlessRunner& runner, const testing_support::TempDir& dir,
         const std::string& name)
      : runner(runner),
        backend(runner.world().dispatcher(),
                {dir / "backend.sqlite", dir / (name + "-data") / "backend-session.json"}) {}

  User SignInAnonymously() {
    auto r = Await<User>(runner, [&](auto done) { backend.SignInAnonymously(done); });
    EXPECT_TRUE(r.succeeded()) << r.error;
    return r.value;
  }
  User SignIn(const std::string& playerId) {
    auto r = Await<User>(runner, [&](auto done) {
      backend.SignInWithCredential({playerId, "Name of " + playerId, "code"}, done);
    });
    EXPECT_TRUE(r.succeeded()) << r.error;
    return r.value;
  }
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
    services::EmbeddedStore(dir / "backend.sqlite").Put(c, id, f);
  }

  testing_support::TempDir dir;
  engine::HeadlessRunner runner;
};

TEST_F(EmbeddedBackendTest, AnonymousAccountAndSessionSurviveARestart) {
  std::string uid;
  {
    Device phone(runner, dir, "phone");
    EXPECT_FALSE(phone.backend.CurrentUser());
    uid = phone.SignInAnonymously().uid;
    EXPECT_EQ(uid.size(), 28u);
    ASSERT_TRUE(phone.backend.CurrentUser());
    EXPECT_TRUE(phone.backend.CurrentUser()->anonymous);
  }
  Device again(runner, dir, "phone");
  ASSERT_TRUE(again.backend.CurrentUser());
  EXPECT_EQ(again.backend.CurrentUser()->uid, uid);
  EXPECT_EQ(again.SignInAnonymously().uid, uid) << "the existing anonymous account comes back";
}

TEST_F(EmbeddedBackendTest, TwoDataFoldersOnOneFileAreTwoDevicesOfOnePlayer) {
  Device phone(runner, dir, "phone");
  Device tablet(runner, dir, "tablet");
  User a = phone.SignIn("player-7");
  EXPECT_FALSE(tablet.backend.CurrentUser()) << "sessions belong to the device";
  User b = tablet.SignIn("player-7");
  EXPECT_EQ(a.uid, b.uid);
  EXPECT_EQ(b.displayName, "Name of player-7");
  ASSERT_TRUE(phone.Set("cloud", a.uid, {{"coin", 5}}).succeeded());
  auto got = tablet.Get("cloud", a.uid);
  ASSERT_TRUE(got.succeeded()) << got.error;
  EXPECT_TRUE(got.value.exists);
  EXPECT_EQ(*got.value.fields.Find("coin")->AsInt(), 5);
}

TEST_F(EmbeddedBackendTest, LinkingBindsTheGuestOrFaultsWhenTheCredentialIsTaken) {
  Device phone(runner, dir, "phone");
  Device other(runner, dir, "other");
  User owner = other.SignIn("taken");
  User guest = phone.SignInAnonymously();
  auto taken = Await<User>(runner, [&](auto done) {
    phone.backend.LinkWithCredential({"taken", "X", "code"}, done);
  });
  EXPECT_EQ(taken.status, TaskStatus::Faulted);
  EXPECT_EQ(phone.backend.CurrentUser()->uid, guest.uid) << "the account stays as it was";
  auto linked = Await<User>(runner, [&](auto done) {
    phone.backend.LinkWithCredential({"fresh", "Fresh", "code"}, done);
  });
  ASSERT_TRUE(linked.succeeded()) << linked.error;
  EXPECT_EQ(linked.value.uid, guest.uid);
  EXPECT_FALSE(linked.value.anonymous);
  EXPECT_EQ(phone.SignIn("fresh").uid, guest.uid) << "the credential now finds the old guest";
  EXPECT_NE(owner.uid, guest.uid);
}

TEST_F(EmbeddedBackendTest, LinkingWithNobodySignedInFaults) {
  Device phone(runner, dir, "phone");
  auto r = Await<User>(runner, [&](auto done) {
    phone.backend.LinkWithCredential({"p", "P", "code"}, done);
  });
  EXPECT_EQ(r.status, TaskStatus::Faulted);
}

TEST_F(EmbeddedBackendTest, AccessRulesDecideWhoMayDoWhat) {
  Device me(runner, dir, "me");
  Device them(runner, dir, "them");
  std::string mine = me.SignIn("me").uid;
  std::string theirs = them.SignIn("them").uid;
  Admin("banned", theirs, {{"reason", "cheat"}});
  Admin("version", "version", {{"version_google", "1.0.0"}});
  ASSERT_TRUE(them.Set("cloud", theirs, {{"coin", 1}}).succeeded());
  ASSERT_TRUE(them.Set("rank", theirs + "_0", {{"level", 3}}).succeeded());

  struct Case {
    const char* what;
    services::TaskResult<Done> result;
    bool allowed;
  };
  auto read = [&](const std::string& c, const std::string& id) {
    auto r = me.Get(c, id);
    return services::TaskResult<Done>{r.status, {}, r.error};
  };
  Case cases[] = {
      {"read another's cloud", read("cloud", theirs), false},
      {"write another's cloud", me.Set("cloud", theirs, {{"coin", 999}}), false},
      {"delete another's cloud", me.Delete("cloud", theirs), false},
      {"write own cloud", me.Set("cloud", mine, {{"coin", 2}}), true},
      {"read own cloud", read("cloud", mine), true},
      {"read another's ban", read("banned", theirs), false},
      {"read own ban", read("banned", mine), true},
      {"write own ban", me.Set("banned", mine, {}), false},
      {"lift another's ban", me.Delete("banned", theirs), false},
      {"read version", read("version", "version"), true},
      {"write version", me.Set("version", "version", {{"version_google", "0"}}), false},
      {"write event", me.Set("event", "event", {{"event", 1}}), false},
      {"read another's rank", read("rank", theirs + "_0"), true},
      {"write another's rank", me.Set("rank", theirs + "_0", {{"level", 99}}), false},
      {"write own rank", me.Set("rank", mine + "_2", {{"level", 5}}), true},
      {"write a rank not named slot", me.Set("rank", mine + "_x", {{"level", 5}}), false},
      {"write an unknown collection", me.Set("notes", mine, {}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.succeeded(), c.allowed) << c.what << ": " << c.result.error;
    if (!c.allowed) {
      EXPECT_EQ(c.result.error, services::kPermissionDenied) << c.what;
    }
  }
  auto theirCloud = them.Get("cloud", theirs);
  EXPECT_EQ(*theirCloud.value.fields.Find("coin")->AsInt(), 1) << "nothing reached their save";
  EXPECT_EQ(me.Query("cloud", {}, 20).status, TaskStatus::Faulted);
  EXPECT_TRUE(me.Query("rank", {}, 20).succeeded());
}

TEST_F(EmbeddedBackendTest, NobodySignedInMayDoNothing) {
  Device stranger(runner, dir, "stranger");
  EXPECT_EQ(stranger.Get("version", "version").error, services::kPermissionDenied);
  EXPECT_EQ(stranger.Query("rank", {}, 5).error, services::kPermissionDenied);
}

TEST_F(EmbeddedBackendTest, BadIdsAndFieldNamesAreRefused) {
  Device me(runner, dir, "me");
  std::string uid = me.SignIn("me").uid;
  std::string longest(256, 'r');
  struct Case {
    const char* what;
    std::string collection, id;
    ValueMap fields;
    bool ok;
  } cases[] = {
      {"id with a slash", "cloud", uid + "/x", {}, false},
      {"empty id", "cloud", "", {}, false},
      {"oversized id", "rank", uid + "_" + std::string(300, '1'), {}, false},
      {"collection with a slash", "cloud/x", uid, {}, false},
      {"empty field name", "cloud", uid, {{"", 1}}, false},
      {"field name with a slash", "cloud", uid, {{"a/b", 1}}, false},
      {"nested field name with a slash", "cloud", uid, {{"a", ValueMap{{"b/c", 1}}}}, false},
      {"oversized field name", "cloud", uid, {{std::string(257, 'f'), 1}}, false},
      {"longest field name", "cloud", uid, {{longest, 1}}, true},
      {"a number that is not finite",
       "cloud",
       uid,
       {{"x", std::numeric_limits<double>::infinity()}},
       false},
      {"text that is not UTF-8", "cloud", uid, {{"x", std::string("\xff\xfe")}}, false},
  };
  for (const auto& c : cases) {
    auto r = me.Set(c.collection, c.id, c.fields);
    EXPECT_EQ(r.succeeded(), c.ok) << c.what << ": " << r.error;
  }
}

TEST_F(EmbeddedBackendTest, SqlInIdsAndFieldNamesIsJustText) {
  Device me(runner, dir, "me");
  std::string uid = me.SignIn("me").uid;
  std::string sneaky = "x'); DROP TABLE documents; --";
  ASSERT_TRUE(me.Set("cloud", uid, {{sneaky, "\"; DELETE FROM accounts; --"}}).succeeded());
  auto evil = me.Get("cloud", uid + "' OR '1'='1");
  EXPECT_EQ(evil.status, TaskStatus::Faulted) << "another id than the owner's";
  auto got = me.Get("cloud", uid);
  ASSERT_TRUE(got.succeeded()) << got.error;
  ASSERT_NE(got.value.fields.Find(sneaky), nullptr);
  EXPECT_EQ(*got.value.fields.Find(sneaky)->AsText(), "\"; DELETE FROM accounts; --");
  ASSERT_TRUE(me.Set("rank", uid + "_1", {{"level", 1}}).succeeded());
  auto q = me.Query("rank", {{"level') DESC; DROP TABLE accounts; --", true}}, 5);
  ASSERT_TRUE(q.succeeded()) << q.error;
  EXPECT_TRUE(q.value.empty()) << "no document has that field";
  EXPECT_EQ(me.SignIn("me").uid, uid) << "accounts are intact";
}

TEST_F(EmbeddedBackendTest, DocumentsAreCappedAtOneMebibyte) {
  Device me(runner, dir, "me");
  std::string uid = me.SignIn("me").uid;
  EXPECT_TRUE(me.Set("cloud", uid, {{"blob", std::string(1000 * 1000, 'a')}}).succeeded());
  auto big = me.Set("cloud", uid, {{"blob", std::string(1024 * 1024, 'a')}});
  EXPECT_EQ(big.status, TaskStatus::Faulted);
  EXPECT_EQ(me.Get("cloud", uid).value.fields.Find("blob")->AsText()->size(), 1000u * 1000u)
      << "the refused write changed nothing";
}

TEST_F(EmbeddedBackendTest, GetCreateAndDeleteFollowExistence) {
  Device me(runner, dir, "me");
  std::string uid = me.SignIn("me").uid;
  auto missing = me.Get("cloud", uid);
  ASSERT_TRUE(missing.succeeded());
  EXPECT_FALSE(missing.value.exists);
  EXPECT_TRUE(me.Create("cloud", uid, {{"v", 1}}).succeeded());
  auto again = me.Create("cloud", uid, {{"v", 2}});
  EXPECT_EQ(again.status, TaskStatus::Faulted);
  EXPECT_EQ(*me.Get("cloud", uid).value.fields.Find("v")->AsInt(), 1);
  EXPECT_TRUE(me.Delete("cloud", uid).succeeded());
  EXPECT_FALSE(me.Get("cloud", uid).value.exists);
  EXPECT_TRUE(me.Delete("cloud", uid).succeeded()) << "deleting a missing document succeeds";
}

TEST_F(EmbeddedBackendTest, QueriesOrderByTheirKeysAndStopAtTheLimit) {
  Device me(runner, dir, "me");
  std::string uid = me.SignIn("me").uid;
  struct Entry {
    int slot, level, exp;
    const char* time;
  } entries[] = {{0, 30, 5000, "b"}, {1, 31, 0, "c"}, {2, 30, 5000, "a"}, {3, 30, 6000, "d"}};
  for (const auto& e : entries)
    ASSERT_TRUE(me.Set("rank", uid + "_" + std::to_string(e.slot),
                       {{"level", e.level}, {"exp", e.exp}, {"time", e.time}})
                    .succeeded());
  ASSERT_TRUE(me.Set("rank", uid + "_9", {{"exp", 1}}).succeeded()) << "no level: left out";
  auto q = me.Query("rank", {{"level", true}, {"exp", true}, {"time", false}}, 3);
  ASSERT_TRUE(q.succeeded()) << q.error;
  std::vector<std::string> ids;
  for (const auto& d : q.value) ids.push_back(d.id.substr(uid.size()));
  EXPECT_EQ(ids, (std::vector<std::string>{"_1", "_3", "_2"}));
}

TEST_F(EmbeddedBackendTest, AFileThatIsNotABackendIsLeftAloneAndEveryCallFaults) {
  {
    std::ofstream junk(dir / "backend.sqlite");
    junk << "not a database";
  }
  Device me(runner, dir, "me");
  EXPECT_FALSE(me.backend.openError().empty());
  EXPECT_FALSE(me.backend.CreateDefaultApp());
  auto r = Await<User>(runner, [&](auto done) { me.backend.SignInAnonymously(done); });
  EXPECT_EQ(r.status, TaskStatus::Faulted);
  EXPECT_NE(r.error.find("backend.sqlite"), std::string::npos) << r.error;
  std::ifstream in(dir / "backend.sqlite");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "not a database");
}

// The admin tool and the backend's own open catch StoreError only; a failure inside
// SQLite must reach them as one too, with SQLite's reason.
TEST_F(EmbeddedBackendTest, ASqliteFailureInsideACallIsAStoreError) {
  services::EmbeddedStore store(dir / "backend.sqlite");
  store.Put("notice", "n1", {{"text", "hello"}});
  sqlite::Connection(dir / "backend.sqlite", sqlite::Open::Create, sqlite::Threads::One)
      .Execute("DROP TABLE documents");
  try {
    store.Get("notice", "n1");
    FAIL() << "a missing table was read";
  } catch (const services::StoreError& e) {
    EXPECT_EQ(std::string(e.what()), "no such table: documents");
  }
  EXPECT_THROW(store.List("notice"), services::StoreError);
}

TEST_F(EmbeddedBackendTest, AnalyticsEventsAreKeptUnderTheUserId) {
  {
    Device me(runner, dir, "me");
    me.backend.SetAnalyticsUserId("U1");
    me.backend.LogEvent({"ad", {{"time", "t"}, {"playtime", int64_t{7}}, {"type", "ticket"}}});
    // The event is written on the worker; a read queued behind it waits for it.
    ASSERT_EQ(me.Get("version", "version").status, TaskStatus::Faulted);
  }
  auto events = services::EmbeddedStore(dir / "backend.sqlite").Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "U1");
  services::AnalyticsEvent expected{"ad",
                                    {{"time", "t"}, {"playtime", int64_t{7}}, {"type", "ticket"}}};
  EXPECT_EQ(events[0].second, expected);
}

}  // namespace
