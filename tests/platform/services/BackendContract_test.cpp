// The one contract of every backend: the embedded file, the fake and the server, each
// with devices that share one backend. A case runs on all three; the network kind
// needs PostgreSQL (QUOMB_TEST_DATABASE) and fails without it under CI=true.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/RankEntry.h"
#include "platform/services/Refusal.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ServerRig.h"

namespace {

using services::AnalyticsEvent;
using services::Done;
using services::OrderBy;
using services::TaskResult;
using services::TaskStatus;
using services::User;
using services::Value;
using services::ValueList;
using services::ValueMap;
using testing_support::BackendWorld;
using testing_support::DeviceDriver;
using testing_support::RankEntry;
using Kind = BackendWorld::Kind;

// Both orders come from services::BoardOrder, so the tests ask with whole board orders; a query
// with other keys is refused.
const std::vector<OrderBy> kLevelBoard = services::BoardOrder(services::RankBoard::Level);
const std::vector<OrderBy> kCombatBoard = services::BoardOrder(services::RankBoard::Combat);
// A server time text, as the rankings stamp an entry.
constexpr const char* kTime = "03/07/2025 23:05:09";

// Keeps a read's status and error and drops the document, so that reads and writes can share one
// table.
TaskResult<Done> Outcome(const TaskResult<services::DocumentSnapshot>& r) {
  return {r.status, {}, r.error};
}

// Gives a test one backend and any number of devices on it, opened by name. The runner is declared
// before the world and the world before the devices, so destruction runs the other way: devices
// first, then the world they were opened from, then the runner.
class BackendContract : public ::testing::TestWithParam<Kind> {
 protected:
  // gtest does not run the test body when SetUp has failed fatally or skipped, so no test starts
  // with a null world.
  void SetUp() override { Make({}); }

  // A fresh backend, the server started with these arguments.
  void Make(std::vector<std::string> serverArguments) {
    // The devices were opened from the old world, so they go first, and the old world goes before
    // a new one is made.
    devices_.clear();
    world.reset();
    std::string missing;
    world = BackendWorld::Make(GetParam(), runner, &missing, std::move(serverArguments));
    if (!world) {
      // A missing database skips the tests on a developer's machine but fails them under CI, where
      // a skip could hide that a backend went untested. Both macros return from Make only, not
      // from its caller.
      if (testing_support::RunningInCi()) FAIL() << "CI=true needs PostgreSQL: " << missing;
      GTEST_SKIP() << missing;
    }
  }
  // A device of the backend; the same name again is the device's next run.
  DeviceDriver& Device(const std::string& name) {
    // Each driver is allocated on its own, so the references handed out stay valid while the
    // vector grows. An earlier driver of the same name is kept too, until Make or the end of the
    // test.
    devices_.push_back(std::make_unique<DeviceDriver>(runner, world->Open(name)));
    return *devices_.back();
  }
  // A device signed in as the games-platform player `player`.
  DeviceDriver& Player(const std::string& name, std::string* uid) {
    DeviceDriver& d = Device(name);
    *uid = d.Player(name);
    // ASSERT needs a function that returns void, so this is an EXPECT and the test goes on after a
    // failure.
    EXPECT_FALSE(uid->empty()) << name;
    return d;
  }
  bool Network() const { return GetParam() == Kind::Network; }

  engine::HeadlessRunner runner;
  std::unique_ptr<BackendWorld> world;

 private:
  std::vector<std::unique_ptr<DeviceDriver>> devices_;
};

// Signs a guest in, then opens the same device name again. The write at the end shows that the
// backend accepts the kept session, not merely that the device remembers an id.
TEST_P(BackendContract, AnAnonymousAccountAndItsSessionSurviveARestart) {
  std::string uid;
  {
    DeviceDriver& phone = Device("phone");
    EXPECT_FALSE(phone.backend().CurrentUser());
    auto guest = phone.Guest();
    ASSERT_TRUE(guest.succeeded()) << guest.error;
    uid = guest.value.uid;
    EXPECT_FALSE(uid.empty());
    ASSERT_TRUE(phone.backend().CurrentUser());
    EXPECT_TRUE(phone.backend().CurrentUser()->anonymous);
  }
  DeviceDriver& again = Device("phone");
  ASSERT_TRUE(again.backend().CurrentUser()) << "answered at once, before any call";
  EXPECT_EQ(again.backend().CurrentUser()->uid, uid);
  EXPECT_EQ(again.Guest().value.uid, uid) << "the existing anonymous account comes back";
  EXPECT_TRUE(again.Set("cloud", uid, {{"coin", 1}}).succeeded()) << "the session still opens it";
}

// One credential on two devices gives one uid but two sessions: a save written on the phone is
// read on the tablet, and the tablet's sign-in does not end the phone's session.
TEST_P(BackendContract, TwoDataFoldersOfOneProfileAreTwoDevicesOfOnePlayer) {
  DeviceDriver& phone = Device("phone");
  DeviceDriver& tablet = Device("tablet");
  User a = phone.SignIn("player-7").value;
  EXPECT_FALSE(tablet.backend().CurrentUser()) << "sessions belong to the device";
  User b = tablet.SignIn("player-7").value;
  EXPECT_EQ(a.uid, b.uid);
  EXPECT_EQ(b.displayName, "Name of player-7");
  ASSERT_TRUE(phone.Set("cloud", a.uid, {{"coin", 5}}).succeeded());
  auto got = tablet.Get("cloud", a.uid);
  ASSERT_TRUE(got.succeeded()) << got.error;
  EXPECT_TRUE(got.value.exists);
  EXPECT_EQ(*got.value.fields.Find("coin")->AsInt(), 5);
  EXPECT_TRUE(phone.Get("cloud", a.uid).succeeded()) << "the first device's session still works";
}

// Takes one guest through linking: refused with nobody signed in, refused when another account
// holds the credential, accepted with a free one, refused once bound. The guest's uid stays the
// same throughout, so documents kept under it still belong to the account; only the anonymous flag
// falls.
TEST_P(BackendContract, LinkingBindsTheGuestOrFaultsWhenTheCredentialIsTaken) {
  DeviceDriver& phone = Device("phone");
  DeviceDriver& other = Device("other");
  EXPECT_EQ(phone.Link("fresh").status, TaskStatus::Faulted) << "nobody signed in yet";
  User owner = other.SignIn("taken").value;
  User guest = phone.Guest().value;
  EXPECT_EQ(phone.Link("taken").status, TaskStatus::Faulted);
  EXPECT_EQ(phone.backend().CurrentUser()->uid, guest.uid) << "the account stays as it was";
  auto linked = phone.Link("fresh");
  ASSERT_TRUE(linked.succeeded()) << linked.error;
  EXPECT_EQ(linked.value.uid, guest.uid);
  EXPECT_FALSE(linked.value.anonymous);
  EXPECT_FALSE(phone.backend().CurrentUser()->anonymous);
  EXPECT_EQ(phone.Link("another").status, TaskStatus::Faulted) << "bound to one player";
  EXPECT_EQ(Device("third").SignIn("fresh").value.uid, guest.uid)
      << "the credential now finds the old guest";
  EXPECT_NE(owner.uid, guest.uid);
}

TEST_P(BackendContract, AccessRulesDecideWhoMayDoWhat) {
  std::string mine, theirs;
  DeviceDriver& me = Player("me", &mine);
  DeviceDriver& them = Player("them", &theirs);
  // No player may write these collections, so the documents have to come in through Admin.
  world->Admin("banned", "someone-else", {{"reason", "cheat"}});
  world->Admin("version", "version", {{"version_google", "1.0.0"}});
  ASSERT_TRUE(them.Set("cloud", theirs, {{"coin", 1}}).succeeded());
  ASSERT_TRUE(them.Set("rank", theirs + "_0", RankEntry(theirs, 3, 0, 0, kTime)).succeeded());

  // The calls run while the array is built, in the order they stand; the loop below only judges
  // their results. So the order matters: the own save is written before it is read. Reading one's
  // own ban succeeds although no such document exists, since a missing document is an answer and
  // not an error.
  struct Case {
    const char* what;
    TaskResult<Done> result;
    bool allowed;
  } cases[] = {
      {"read another's cloud", Outcome(me.Get("cloud", theirs)), false},
      {"write another's cloud", me.Set("cloud", theirs, {{"coin", 999}}), false},
      {"delete another's cloud", me.Delete("cloud", theirs), false},
      {"write own cloud", me.Set("cloud", mine, {{"coin", 2}}), true},
      {"read own cloud", Outcome(me.Get("cloud", mine)), true},
      {"read another's ban", Outcome(me.Get("banned", "someone-else")), false},
      {"read own ban", Outcome(me.Get("banned", mine)), true},
      {"write own ban", me.Set("banned", mine, {}), false},
      {"lift another's ban", me.Delete("banned", "someone-else"), false},
      {"read version", Outcome(me.Get("version", "version")), true},
      {"write version", me.Set("version", "version", {{"version_google", "0"}}), false},
      {"write event", me.Set("event", "event", {{"event", 1}}), false},
      {"read another's rank", Outcome(me.Get("rank", theirs + "_0")), true},
      {"write another's rank", me.Set("rank", theirs + "_0", RankEntry(theirs, 60, 0, 0, kTime)),
       false},
      {"delete another's rank", me.Delete("rank", theirs + "_0"), false},
      {"write own rank", me.Set("rank", mine + "_2", RankEntry(mine, 5, 0, 0, kTime)), true},
      {"write an unknown collection", me.Set("notes", mine, {}), false},
      {"read an unknown collection", Outcome(me.Get("notes", mine)), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.succeeded(), c.allowed) << c.what << ": " << c.result.error;
    // A refusal must carry this very error, so a call that failed for another reason does not pass
    // as one.
    if (!c.allowed) {
      EXPECT_EQ(c.result.error, services::kPermissionDenied) << c.what;
    }
  }
  EXPECT_EQ(*them.Get("cloud", theirs).value.fields.Find("coin")->AsInt(), 1)
      << "nothing reached their save";
  EXPECT_EQ(*them.Get("rank", theirs + "_0").value.fields.Find("level")->AsInt(), 3);
}

// Even the version document, which a signed-in player may read, is closed without an account. For
// the logged event the test looks at what the backend kept.
TEST_P(BackendContract, NobodySignedInMayDoNothing) {
  DeviceDriver& stranger = Device("stranger");
  world->Admin("version", "version", {{"version_google", "1.0.0"}});
  EXPECT_EQ(stranger.Get("version", "version").error, services::kPermissionDenied);
  EXPECT_EQ(stranger.Query("rank", kLevelBoard, 5).error, services::kPermissionDenied);
  EXPECT_EQ(stranger.Set("cloud", "anyone", {{"coin", 1}}).error, services::kPermissionDenied);
  stranger.Log({"login", {}});
  EXPECT_TRUE(world->Events().empty()) << "no event without an account";
}

// One account holds one entry per character slot, 0 to 2.
TEST_P(BackendContract, ARankSlotIsOneDigitFromZeroToTwo) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  // A rank document's id is the uid, an underscore and one digit. The cases "_00" and "_01" show
  // that the suffix counts as text: read as numbers they would be slots 0 and 1.
  struct Case {
    std::string suffix;
    bool allowed;
  } cases[] = {{"_0", true},   {"_1", true},   {"_2", true},   {"_3", false},
               {"_00", false}, {"_01", false}, {"_10", false}, {"_", false},
               {"_-1", false}, {"_x", false},  {"", false}};
  for (const auto& c : cases) {
    auto r = me.Set("rank", uid + c.suffix, RankEntry(uid, 10, 0, 0, kTime));
    EXPECT_EQ(r.succeeded(), c.allowed) << "slot \"" << c.suffix << "\": " << r.error;
  }
}

TEST_P(BackendContract, RankEntriesHaveTheRankingsShapeAndNothingElse) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  // Starts from an entry that is accepted and applies one change to it, so the change alone
  // accounts for a refusal.
  auto entry = [&](auto change) {
    ValueMap e = RankEntry(uid, 30, 5000, 1200, kTime);
    change(e);
    return e;
  };
  auto item = [](int random, int options) {
    ValueList list;
    for (int i = 0; i < options; ++i) list.push_back(ValueMap{{"optionId", 1}, {"optionValue", 2}});
    ValueMap m{{"id", 1010000}, {"enchant", 3}, {"random", random}};
    if (options) m.Set("option", list);
    return Value(m);
  };
  // Makes a change for entry(). The inner lambda copies its values, because it runs after worn has
  // returned and its parameters are gone.
  auto worn = [&](size_t count, int random = 0, int options = 3) {
    return [=](ValueMap& e) { e.Set("equipInfo", ValueList(count, item(random, options))); };
  };
  // Many cases stand on either side of a limit: 12 worn items pass and 13 do not, quality -10
  // passes and -11 does not, 128 bytes of name pass and 129 do not. int64_t{1} << 31 is
  // 2147483648, one more than a signed 32-bit number holds. A level of 30.0 is refused where 30
  // passes, so the type counts and not just the value. The time 01/01/2001 00:00:00 passes and the
  // second before it does not.
  struct Case {
    const char* what;
    ValueMap fields;
    bool allowed;
  } cases[] = {
      {"the rankings' entry", entry([](ValueMap&) {}), true},
      {"twelve worn items of three options", entry(worn(12)), true},
      {"a worn item of quality -10", entry(worn(1, -10)), true},
      {"a text level", entry([](ValueMap& e) { e.Set("level", "999"); }), false},
      {"a level of 0", entry([](ValueMap& e) { e.Set("level", 0); }), false},
      {"a level of 61", entry([](ValueMap& e) { e.Set("level", 61); }), false},
      {"a double level", entry([](ValueMap& e) { e.Set("level", 30.0); }), false},
      {"negative experience", entry([](ValueMap& e) { e.Set("exp", -1); }), false},
      {"combat past 32 bits", entry([](ValueMap& e) { e.Set("combat", int64_t{1} << 31); }), false},
      {"another account's uid", entry([](ValueMap& e) { e.Set("uid", "someone-else"); }), false},
      {"a missing member", entry([](ValueMap& e) { e.Erase("pet"); }), false},
      {"a member of its own", entry([](ValueMap& e) { e.Set("gm", true); }), false},
      {"a name of 129 bytes", entry([](ValueMap& e) { e.Set("names", std::string(129, 'n')); }),
       false},
      {"a name of 128 bytes", entry([](ValueMap& e) { e.Set("names", std::string(128, 'n')); }),
       true},
      {"thirteen worn items", entry(worn(13)), false},
      {"four options", entry(worn(1, 0, 4)), false},
      {"a quality of -11", entry(worn(1, -11)), false},
      {"worn items that are not maps", entry([](ValueMap& e) {
         e.Set("equipInfo", ValueList{1, 2});
       }),
       false},
      {"an item member of its own", entry([](ValueMap& e) {
         e.Set("equipInfo", ValueList{ValueMap{{"price", 1}}});
       }),
       false},
      // No entry goes up without a server time: the time text must read as one.
      {"the first second after 2000",
       entry([](ValueMap& e) { e.Set("time", "01/01/2001 00:00:00"); }), true},
      {"a time that is no time text", entry([](ValueMap& e) { e.Set("time", "t"); }), false},
      {"an empty time", entry([](ValueMap& e) { e.Set("time", ""); }), false},
      {"the time before the first server answer",
       entry([](ValueMap& e) { e.Set("time", "01/01/0001 00:00:00"); }), false},
      {"a time of the year 2000", entry([](ValueMap& e) { e.Set("time", "12/31/2000 23:59:59"); }),
       false},
      {"a date that does not exist",
       entry([](ValueMap& e) { e.Set("time", "02/30/2026 10:00:00"); }), false},
      {"a time written year first",
       entry([](ValueMap& e) { e.Set("time", "2026/01/05 10:00:00"); }), false},
      {"a time with a trailing blank",
       entry([](ValueMap& e) { e.Set("time", std::string(kTime) + " "); }), false},
      {"a time that is a number", entry([](ValueMap& e) { e.Set("time", 20260105); }), false},
  };
  for (const auto& c : cases) {
    auto r = me.Set("rank", uid + "_0", c.fields);
    EXPECT_EQ(r.succeeded(), c.allowed) << c.what << ": " << r.error;
  }
}

// Ties by the time text bytewise (it begins with the month), then by document id.
TEST_P(BackendContract, TheTwoBoardsComeInTheirOrderAndOthersAreRefused) {
  std::string a, b, c;
  DeviceDriver& pa = Player("a", &a);
  DeviceDriver& pb = Player("b", &b);
  DeviceDriver& pc = Player("c", &c);
  // The five entries are chosen for their ties: a's first and b's share level 30 and 5000
  // experience, a's second and b's share combat 900, and c's two share combat 100.
  ASSERT_TRUE(
      pa.Set("rank", a + "_0", RankEntry(a, 30, 5000, 700, "12/31/2025 10:00:00")).succeeded());
  ASSERT_TRUE(
      pa.Set("rank", a + "_2", RankEntry(a, 31, 0, 900, "01/01/2026 10:00:00")).succeeded());
  ASSERT_TRUE(
      pb.Set("rank", b + "_1", RankEntry(b, 30, 5000, 900, "01/05/2026 10:00:00")).succeeded());
  ASSERT_TRUE(
      pc.Set("rank", c + "_0", RankEntry(c, 30, 6000, 100, "02/01/2026 10:00:00")).succeeded());
  ASSERT_TRUE(pc.Set("rank", c + "_1", RankEntry(c, 2, 0, 100, "03/01/2025 10:00:00")).succeeded());
  auto ids = [](const std::vector<services::DocumentSnapshot>& docs) {
    std::vector<std::string> out;
    for (const auto& d : docs) out.push_back(d.id);
    return out;
  };
  // Level 31 leads, then level 30 with 6000 experience. The two entries with 5000 are split by the
  // time text: "01/05/2026" sorts before "12/31/2025" although it is the later date. Level 2 comes
  // last.
  auto level = pb.Query("rank", kLevelBoard, 20);
  ASSERT_TRUE(level.succeeded()) << level.error;
  EXPECT_EQ(ids(level.value),
            (std::vector<std::string>{a + "_2", c + "_0", b + "_1", a + "_0", c + "_1"}));
  auto combat = pb.Query("rank", kCombatBoard, 3);
  ASSERT_TRUE(combat.succeeded()) << combat.error;
  // 900 and 900: "01/01..." before "01/05..."; then 700.
  EXPECT_EQ(ids(combat.value), (std::vector<std::string>{a + "_2", b + "_1", a + "_0"}));
  EXPECT_EQ(*combat.value[0].fields.Find("uid")->AsText(), a) << "whole entries come back";
  auto last = pb.Query("rank", kCombatBoard, 20);
  ASSERT_EQ(last.value.size(), 5u);
  // Equal combat and bytewise times: "02/01/2026" sorts before "03/01/2025".
  EXPECT_EQ(last.value[3].id, c + "_0");

  // A query must name a board's whole order, on the rank collection, with a limit above 0 and at
  // most 20. Each row breaks one of these rules.
  struct Refused {
    const char* what;
    std::string collection;
    std::vector<OrderBy> order;
    size_t limit;
  } refused[] = {
      {"no order", "rank", {}, 20},
      {"another order", "rank", {{"level", false}}, 20},
      {"a board's keys in part", "rank", {{"level", true}, {"exp", true}}, 20},
      {"a limit of 0", "rank", kLevelBoard, 0},
      {"a limit of 21", "rank", kLevelBoard, 21},
      {"another collection", "version", kLevelBoard, 20},
  };
  for (const auto& r : refused) {
    auto q = pb.Query(r.collection, r.order, r.limit);
    EXPECT_EQ(q.status, TaskStatus::Faulted) << r.what;
  }
}

TEST_P(BackendContract, BadNamesAndOversizedDocumentsAreRefused) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  auto flat = [](int n) {
    ValueMap m;
    for (int i = 0; i < n; ++i) m.Set("f" + std::to_string(i), 0);
    return m;
  };
  // The levels count the lists and not the map around them: nested(2) is {a: [[1]]}.
  auto nested = [](int levels) {
    Value v = 1;
    for (int i = 0; i < levels; ++i) v = ValueList{v};
    return ValueMap{{"a", v}};
  };
  // Limits are tried from both sides: 256 and 257 bytes of field name, 20000 and 20001 fields, 20
  // and 21 nested lists. 1000 * 1000 bytes of text stay below the 1048576 of a mebibyte, while
  // 1024 * 1024 reach it with the text alone. The last accepted case must remain the one with a
  // million bytes, because the check after the loop reads it back.
  struct Case {
    const char* what;
    std::string collection, id;
    ValueMap fields;
    bool ok;
  } cases[] = {
      {"id with a slash", "cloud", uid + "/x", {}, false},
      {"empty id", "cloud", "", {}, false},
      {"oversized id", "cloud", uid + std::string(300, '1'), {}, false},
      {"collection with a slash", "cloud/x", uid, {}, false},
      {"empty field name", "cloud", uid, {{"", 1}}, false},
      {"field name with a slash", "cloud", uid, {{"a/b", 1}}, false},
      {"nested field name with a slash", "cloud", uid, {{"a", ValueMap{{"b/c", 1}}}}, false},
      {"oversized field name", "cloud", uid, {{std::string(257, 'f'), 1}}, false},
      {"longest field name", "cloud", uid, {{std::string(256, 'f'), 1}}, true},
      {"a number that is not finite",
       "cloud",
       uid,
       {{"x", std::numeric_limits<double>::infinity()}},
       false},
      {"text that is not UTF-8", "cloud", uid, {{"x", std::string("\xff\xfe")}}, false},
      {"the most fields", "cloud", uid, flat(20000), true},
      {"a field too many", "cloud", uid, flat(20001), false},
      {"the deepest nesting", "cloud", uid, nested(20), true},
      {"one level deeper", "cloud", uid, nested(21), false},
      {"just under a mebibyte", "cloud", uid, {{"blob", std::string(1000 * 1000, 'a')}}, true},
      {"a mebibyte of text", "cloud", uid, {{"blob", std::string(1024 * 1024, 'a')}}, false},
  };
  for (const auto& c : cases) {
    auto r = me.Set(c.collection, c.id, c.fields);
    EXPECT_EQ(r.succeeded(), c.ok) << c.what << ": " << r.error;
  }
  EXPECT_EQ(me.Get("cloud", uid).value.fields.Find("blob")->AsText()->size(), 1000u * 1000u)
      << "the refused writes changed nothing";
}

// Text that could break out of a quoted SQL string serves as field name, field value, document id,
// sort key and player name. As a field it must come back unchanged; as an id or sort key it is
// refused like any other wrong one.
TEST_P(BackendContract, SqlShapedInputIsJustText) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  std::string sneaky = "x'); DROP TABLE documents; --";
  ASSERT_TRUE(me.Set("cloud", uid, {{sneaky, "\"; DELETE FROM accounts; --"}}).succeeded());
  EXPECT_EQ(me.Get("cloud", uid + "' OR '1'='1").status, TaskStatus::Faulted)
      << "another id than the owner's";
  EXPECT_EQ(me.Get("cloud", "%' OR 1=1 --").status, TaskStatus::Faulted);
  auto got = me.Get("cloud", uid);
  ASSERT_TRUE(got.succeeded()) << got.error;
  ASSERT_NE(got.value.fields.Find(sneaky), nullptr);
  EXPECT_EQ(*got.value.fields.Find(sneaky)->AsText(), "\"; DELETE FROM accounts; --");
  EXPECT_EQ(me.Query("rank", {{"level') DESC; DROP TABLE accounts; --", true}}, 5).status,
            TaskStatus::Faulted);
  DeviceDriver& robert = Device("robert");
  std::string bobby = robert.Player("'); DROP TABLE accounts; --");
  EXPECT_FALSE(bobby.empty());
  // Signing in again gives the old uid, so the account made before the odd player name is still
  // there.
  EXPECT_EQ(Device("me").Player("me"), uid) << "accounts are intact";
}

// Reading a missing document succeeds with exists false, so callers must look at exists and not
// only at the status. Create writes only where nothing is stored: the second one faults and leaves
// v at 1.
TEST_P(BackendContract, GetCreateAndDeleteFollowExistence) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  auto missing = me.Get("cloud", uid);
  ASSERT_TRUE(missing.succeeded());
  EXPECT_FALSE(missing.value.exists);
  EXPECT_TRUE(me.Create("cloud", uid, {{"v", 1}}).succeeded());
  EXPECT_EQ(me.Create("cloud", uid, {{"v", 2}}).status, TaskStatus::Faulted);
  EXPECT_EQ(*me.Get("cloud", uid).value.fields.Find("v")->AsInt(), 1);
  EXPECT_TRUE(me.Delete("cloud", uid).succeeded());
  EXPECT_FALSE(me.Get("cloud", uid).value.exists);
  EXPECT_TRUE(me.Delete("cloud", uid).succeeded()) << "deleting a missing document succeeds";
}

TEST_P(BackendContract, EveryTypeComesBackAsItWasWritten) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  // Holds values that are easily changed on the way through storage: the smallest 64-bit integer,
  // a 5.0 that must not turn into the integer 5, an empty list inside a list, and a map with a
  // member named timestamp that must stay a map beside the real Timestamp.
  ValueMap doc{{"null", Value()},
               {"flag", true},
               {"count", std::numeric_limits<int64_t>::min()},
               {"ratio", 0.25},
               {"whole double", 5.0},
               {"name", "쿰브 <b>"},
               {"when", services::Timestamp{1740830400}},
               {"list", ValueList{1, ValueList{}, ValueMap{{"id", 2}}}},
               {"map", ValueMap{{"timestamp", 5}}}};
  ASSERT_TRUE(me.Set("cloud", uid, doc).succeeded());
  EXPECT_EQ(me.Get("cloud", uid).value.fields, doc);
}

// A banned account reads (so that an honest client sees its ban) and writes nothing.
TEST_P(BackendContract, ABannedAccountWritesNothing) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  // Both documents are written before the ban, so that the refused writes have something to leave
  // unchanged; the last two checks read the old values back.
  ASSERT_TRUE(me.Set("cloud", uid, {{"coin", 1}}).succeeded());
  ASSERT_TRUE(me.Set("rank", uid + "_0", RankEntry(uid, 9, 0, 0, kTime)).succeeded());
  // The device does not sign in again, so the ban must also hold for a session that is already
  // open.
  world->Admin("banned", uid, {{"reason", "cheat"}});
  EXPECT_TRUE(me.Get("banned", uid).value.exists);
  EXPECT_EQ(me.Set("cloud", uid, {{"coin", 999}}).status, TaskStatus::Faulted);
  EXPECT_EQ(me.Create("cloud", "x", {}).status, TaskStatus::Faulted);
  EXPECT_EQ(me.Delete("cloud", uid).status, TaskStatus::Faulted);
  EXPECT_EQ(me.Set("rank", uid + "_0", RankEntry(uid, 60, 0, 0, kTime)).status,
            TaskStatus::Faulted);
  EXPECT_EQ(me.Delete("rank", uid + "_0").status, TaskStatus::Faulted);
  me.Log({"login", {}});
  EXPECT_TRUE(world->Events().empty());
  EXPECT_EQ(*me.Get("cloud", uid).value.fields.Find("coin")->AsInt(), 1);
  EXPECT_EQ(*me.Get("rank", uid + "_0").value.fields.Find("level")->AsInt(), 9);
}

// Kept under the signed-in account, whatever user id the client set; only the game's
// own events, within their limits.
TEST_P(BackendContract, AnalyticsGoUnderTheSessionsAccountWithinLimits) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  me.backend().SetAnalyticsUserId("someone-else");
  AnalyticsEvent good{"ad", {{"time", "t"}, {"playtime", int64_t{7}}, {"type", "ticket"}}};
  me.Log(good);
  std::vector<services::EventParameter> many(17, {"p", int64_t{1}});
  // One event has an unknown name, the others each pass one limit: 17 parameters, a parameter name
  // of 41 characters, a text of 101. The login event after them uses exactly 40 and 100 and is
  // kept, which also shows that refused events do not block later ones.
  for (const AnalyticsEvent& bad : {
           AnalyticsEvent{"made_up", {}},
           AnalyticsEvent{"ad", many},
           AnalyticsEvent{"ad", {{std::string(41, 'n'), int64_t{1}}}},
           AnalyticsEvent{"ad", {{"type", std::string(101, 't')}}},
       })
    me.Log(bad);
  me.Log({"login", {{std::string(40, 'n'), std::string(100, 't')}}});
  auto events = world->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, uid);
  EXPECT_EQ(events[0].second, good);
  EXPECT_EQ(events[1].second.name, "login");
}

TEST_P(BackendContract, AnAccountsCallsBeyondItsRateAreRefusedThenResume) {
  std::string uid;
  DeviceDriver& me = Player("me", &uid);
  TaskResult<services::DocumentSnapshot> r;
  int calls = 0;
  // Reads until a call is refused. The bound of 400 ends the loop on a backend that does not
  // refuse, and the assertion after it then fails.
  do {
    r = me.Get("cloud", uid);
  } while (r.succeeded() && ++calls < 400);
  ASSERT_EQ(r.status, TaskStatus::Faulted) << "the bucket never ran dry";
  EXPECT_EQ(r.error, services::kTooManyCalls);
  std::string other;
  // Asked right after the first account ran dry, so a limit shared between accounts would show
  // here.
  EXPECT_TRUE(Player("other", &other).Get("cloud", other).succeeded()) << "per account";
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_TRUE(me.Get("cloud", uid).succeeded()) << "the bucket refills";
}

// The kind's name becomes part of each test's name, so a failure tells which backend broke the
// contract.
INSTANTIATE_TEST_SUITE_P(AllBackends, BackendContract,
                         ::testing::Values(Kind::Embedded, Kind::Fake, Kind::Network),
                         [](const auto& info) { return KindName(info.param); });

// The backends that keep a session file in the device's data folder: the embedded
// one and the network client (the fake keeps its signed-in account in memory).
class BackendSessions : public BackendContract {};

// Tries two edits of the session file: the other player's uid beside this device's own token, and
// a file that holds the uid and no token.
TEST_P(BackendSessions, AnEditedAccountIdOpensNoOtherAccount) {
  std::string mine, theirs;
  Player("me", &mine);
  Player("them", &theirs);
  auto file = world->SessionFile("me");
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  // Without the uid in the file the edit below would have nothing to replace.
  ASSERT_NE(text.find(mine), std::string::npos);
  text.replace(text.find(mine), mine.size(), theirs);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the next device is opened.
  std::ofstream(file) << text;
  DeviceDriver& edited = Device("me");
  auto cloud = edited.Set("cloud", theirs, {{"coin", 999}});
  EXPECT_EQ(cloud.status, TaskStatus::Faulted) << "the token, not the id, opens an account";
  std::ofstream(file) << "{\"uid\": \"" << theirs << "\"}";
  // Having no user passes as well: value_or then gives a default User, whose uid is not theirs.
  EXPECT_NE(Device("me").backend().CurrentUser().value_or(User{}).uid, theirs)
      << "a bare account id of an account with sessions opens nothing";
}

// Sets a copy of the first session aside, signs in again on the same device, and gives the old
// copy to another device. The old session must be refused while its replacement still works.
TEST_P(BackendSessions, ANewSignInReplacesTheDevicesSession) {
  std::string uid;
  Player("me", &uid);
  auto file = world->SessionFile("me");
  // The copy must be made before the second sign-in, which replaces the session in this file.
  std::filesystem::copy_file(file, file.string() + ".old");
  DeviceDriver& again = Device("me");
  ASSERT_EQ(again.Player("me"), uid);
  // No device named "copy" was opened before, so its folder may not exist yet. The file must be in
  // place before Device opens it, or there would be no old session to try.
  std::filesystem::create_directories(world->SessionFile("copy").parent_path());
  std::filesystem::copy_file(file.string() + ".old", world->SessionFile("copy"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Device("copy").Set("cloud", uid, {{"coin", 1}}).status, TaskStatus::Faulted)
      << "the replaced session opens nothing";
  EXPECT_TRUE(Device("me").Set("cloud", uid, {{"coin", 1}}).succeeded());
}

// Searches what the backend stored for the two secrets the device holds: the profile id from its
// credential and the token from its session file.
TEST_P(BackendSessions, SecretsAreKeptOnlyAsHashes) {
  DeviceDriver& me = Device("me");
  auto signedIn = testing_support::Await<User>(runner, [&](auto done) {
    me.backend().SignInWithCredential({"local-0123456789abcdef0123456789abcdef", "P", "c"}, done);
  });
  ASSERT_TRUE(signedIn.succeeded()) << signedIn.error;
  std::ifstream in(world->SessionFile("me"));
  std::string session((std::istreambuf_iterator<char>(in)), {});
  std::string stored = world->StoredSecrets();
  // An empty text would contain no secret either, so the searches below need something to search.
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("local-0123456789abcdef0123456789abcdef"), std::string::npos)
      << "the profile id is the proof of the player";
  // Goes through the quoted strings of the session file, one pair of quotes at a time. For
  // {"a":"b"} it takes a and then b; moving at to the closing quote keeps the colon between them
  // from being read as a string. A string of 64 characters is taken for a token, so this length
  // must follow the token's format.
  for (size_t at = session.find('"'); at != std::string::npos; at = session.find('"', at + 1)) {
    size_t end = session.find('"', at + 1);
    std::string text = session.substr(at + 1, end - at - 1);
    if (text.size() == 64) {
      EXPECT_EQ(stored.find(text), std::string::npos) << "a token";
    }
    at = end;
  }
}

INSTANTIATE_TEST_SUITE_P(FileBackends, BackendSessions,
                         ::testing::Values(Kind::Embedded, Kind::Network),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
