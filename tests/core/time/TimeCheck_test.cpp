/*
 * Tests the clock guard together with the daily, weekly and ranking resets, the hourly online
 * checks and the cloud cool-down, with fake clocks and a fake backend in a headless world. A rig
 * builds the objects and hands the guard callbacks that read the rig's own fields, so a test moves
 * time by assigning to them. Tests of the polling step frames, while tests of a rule call the
 * reset or check method directly to control the exact second. Results are read from the database
 * fields, the panels, the time scale and the saved text. Nothing resets until `connect` is set,
 * which the tests do themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/PauseArbiter.h"
#include "core/time/TimeCheck.h"
#include "core/time/TimeRules.h"
#include "online/Online_Auth.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/Timestamp.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/SaveFixture.h"

namespace {

using core::Database;
using engine::DateTime;
using services::Value;
using services::ValueMap;
using testing_support::ScriptedOutcome;
namespace rules = core::TimeRules;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime{y, mo, d, h, mi, s};
}

// The clock guard under a held-still start-up manager, beside Database, the pause
// arbiter and the signed-in account; server time and device clock are set by hand.
struct TimeRig {
  TimeRig() {
    engine::Object* o = world().CreateObject("SystemManager");
    system = o->AddComponent<core::SystemManager>();
    // The manager exists but does not run, so start-up does not end by itself and each test
    // decides when `connect` becomes true.
    system->SetEnabled(false);
    arbiter = o->AddComponent<core::PauseArbiter>();
    game = o->AddComponent<core::GameManager>();
    auth = world().CreateObject("online_Auth", o)->AddComponent<online::Online_Auth>();
    auth->uid = "player-1";
    backend->currentUser = services::User{"player-1", "", false};
    engine::Object* db = world().CreateObject("Database");
    database = db->AddComponent<core::Database>();
    database->storage = {prefs, {}, testing_support::TestSaveCipher()};
    check = world().CreateObject("TimeCheck", o)->AddComponent<core::TimeCheck>();
    check->backend = backend;
    check->device = device;
    check->appVersion = "1.2.10";
    check->accountId = [this] { return auth->uid; };
    // These callbacks capture the rig and read its fields at each call, so a new value counts from
    // the next reading on. They hold the rig's address, so the rig must stay where it was built.
    check->serverTime = [this] { return server; };
    check->sincePoll = [this] { return sincePoll; };
    // The device clock is derived from the server time, so assigning `server` moves both clocks
    // together. To move the server alone, a test must change the offset by the opposite amount.
    check->deviceClock = [this] { return rules::AddSeconds(server, deviceOffset); };
    check->updatePanel = Panel("updatePanel");
    check->localTimePanel = Panel("localTimePanel");
  }

  engine::World& world() { return runner.world(); }
  // Panels start hidden, so one found active later was shown by the code under test.
  engine::Ref<engine::Object> Panel(const char* name) {
    engine::Object* p = world().CreateObject(name);
    p->SetActive(false);
    return p->ref();
  }
  static bool Shown(const engine::Ref<engine::Object>& p) { return p->activeSelf(); }
  std::string Stored() { return prefs->GetString("data"); }
  void Document(const char* collection, const char* id, ValueMap fields) {
    backend->documents[{collection, id}] = std::move(fields);
  }
  // A run that has started up, with all three reset texts set at `last`.
  void Connected(const DateTime& last) {
    // Start-up is marked as over here because the disabled manager will not do it. With one moment
    // in all three texts, that moment alone decides which resets are due.
    check->connect = true;
    database->loginTime_10Min = database->loginTime_Day = database->loginTime_Week =
        engine::FormatTime(last);
  }

  // The runner must stay declared before the backend: members are initialised in declaration
  // order, and the backend's initialiser takes the dispatcher from the runner's world.
  engine::HeadlessRunner runner;
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  std::shared_ptr<testing_support::FakeBackend> backend =
      std::make_shared<testing_support::FakeBackend>(runner.world().dispatcher());
  std::shared_ptr<services::Device> device =
      std::make_shared<services::Device>(std::make_shared<services::NullDeviceSystem>());
  core::SystemManager* system = nullptr;
  core::PauseArbiter* arbiter = nullptr;
  core::GameManager* game = nullptr;
  online::Online_Auth* auth = nullptr;
  core::Database* database = nullptr;
  core::TimeCheck* check = nullptr;
  DateTime server = At(2025, 3, 7, 14, 5, 9);
  int64_t sincePoll = 0;  // monotonic seconds since `server` was polled
  int64_t deviceOffset = 0;
};

// The rig is a struct of its own, not just a fixture, so that a plain test can build a new one in
// each round of a loop.
class TimeCheckTest : public ::testing::Test, public TimeRig {};

TEST_F(TimeCheckTest, TheClockGuardPausesBeyondThreeMinutesAndSeesTheClockComeRight) {
  runner.Step(2);
  struct Case {
    int64_t offset;
    bool paused;
  } cases[] = {{180, false}, {181, true}, {-181, true}, {-180, false}, {0, false}};
  // The cases share one rig and their order matters: -180 directly after -181 shows that the panel
  // closes and the game runs again once the clock is back within the limit.
  for (const auto& c : cases) {
    deviceOffset = c.offset;
    runner.Step(12);  // 0.2 s of real time: the poll has run
    EXPECT_EQ(Shown(check->localTimePanel), c.paused) << c.offset;
    EXPECT_EQ(world().time().timeScale, c.paused ? 0.0f : 1.0f) << c.offset;
  }
}

TEST_F(TimeCheckTest, ALostNetworkAloneNeverShowsTheClockPanel) {
  // No poll succeeds: the server time stays where it was while the device clock and
  // the monotonic clock go on together.
  runner.Step(2);
  for (int64_t minutes : {1, 4, 30, 600}) {
    // Both values grow alike, as time does without a poll. At 4 minutes the device is 240 s ahead
    // of the stale server time, beyond the 180 s limit, but the 240 s since the poll account for
    // all of it.
    sincePoll = deviceOffset = minutes * 60;
    runner.Step(12);
    EXPECT_FALSE(Shown(check->localTimePanel)) << minutes << " minutes offline";
    EXPECT_EQ(world().time().timeScale, 1.0f) << minutes << " minutes offline";
  }
  // After the last round `sincePoll` is 36000, so the offset becomes 35819. The device clock is
  // then 181 s behind the server time carried forward, one second past the limit, although it is
  // still far ahead of the stale server time.
  deviceOffset = sincePoll - 181;  // the device clock set back while offline
  runner.Step(12);
  EXPECT_TRUE(Shown(check->localTimePanel));
  EXPECT_EQ(world().time().timeScale, 0.0f);
}

TEST(TimeCheckFrames, NoResetRunsOnATimeTheGuardFindsOffInThatFrame) {
  // The server's answer jumps a day ahead while the device clock stays right, at the
  // start of each frame of a whole reset period in turn: whichever frame the reset
  // routine's second falls in, the guard has its say on that time first.
  constexpr int kFramesPerReset = 61;
  // Twelve frames make 0.2 s, so a second takes about 60 frames. Trying 61 starting frames puts
  // the jump at each position relative to the reset routine's tick, including the frame in which
  // it runs.
  for (int jump = 0; jump < kFramesPerReset; ++jump) {
    TimeRig rig;
    // The texts are set to the current server time, so no reset is due before the jump and a
    // changed text can only come from the wrong time.
    rig.Connected(rig.server);
    rig.runner.Step(3 + jump);
    const DateTime off = rules::AddSeconds(rig.server, rules::kDay);
    rig.server = off;
    // The server time has just gone up by a day, so an offset of minus one day leaves the device
    // clock's reading unchanged.
    rig.deviceOffset = -rules::kDay;
    // Two full periods make sure that the reset routine comes due at least once after the jump.
    // The texts are compared after every single frame, so a failure names the frame in which the
    // reset slipped through.
    for (int frame = 0; frame < 2 * kFramesPerReset; ++frame) {
      rig.runner.Step(1);
      ASSERT_NE(rig.database->loginTime_Day, engine::FormatTime(off))
          << "the daily reset ran on the wrong time, frame " << frame << " after a jump at "
          << jump;
      ASSERT_NE(rig.database->loginTime_10Min, engine::FormatTime(off))
          << "the ranking reset ran on the wrong time, frame " << frame << " after a jump at "
          << jump;
    }
    // The shown panel and the stopped game prove that the guard did act, so the unchanged texts
    // are not just the result of nothing having run.
    EXPECT_TRUE(TimeRig::Shown(rig.check->localTimePanel)) << jump;
    EXPECT_EQ(rig.world().time().timeScale, 0.0f) << jump;
  }
}

TEST_F(TimeCheckTest, WithoutServerTimeTheGuardAndTheResetsDoNothing) {
  server = DateTime{};
  // An offset this large would stop the game at once if the server time were valid, so the running
  // game shows that the guard skips the comparison.
  deviceOffset = 1000000000;
  check->connect = true;
  database->quest = {{150, 0, 0}};
  // Two seconds of frames with `connect` set give both the guard's poll and the reset routine time
  // to run.
  runner.Step(120);
  EXPECT_FALSE(Shown(check->localTimePanel));
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_EQ(database->loginTime_Day, "") << "the texts wait for a valid time";
  EXPECT_EQ(Stored(), "");
}

TEST_F(TimeCheckTest, BeforeStartUpEndsNoResetRuns) {
  runner.Step(120);
  EXPECT_EQ(database->loginTime_Day, "");
  check->connect = true;
  // Seventy frames are a little over one second, enough for the routine's next tick after
  // `connect` is set.
  runner.Step(70);
  EXPECT_EQ(database->loginTime_Day, engine::FormatTime(server)) << "the 1 s routine ran";
}

TEST_F(TimeCheckTest, TheFirstValidTickSetsTheTextsAndResetsNothing) {
  check->connect = true;
  database->quest = {{150, 0, 0}, {250, 0, 0}};
  database->dailyRewardCheck = 1;
  // The texts are still empty here. Empty texts are filled with the current time and no reset
  // follows, so a new save does not lose its quests or its reward flag on the first tick.
  check->Reset();
  std::string now = engine::FormatTime(server);
  EXPECT_EQ(database->loginTime_10Min, now);
  EXPECT_EQ(database->loginTime_Day, now);
  EXPECT_EQ(database->loginTime_Week, now);
  EXPECT_EQ(database->quest.size(), 2u) << "no reset in that second";
  EXPECT_EQ(database->dailyRewardCheck, 1);
  ASSERT_NE(Stored(), "") << "saved";
  server = At(2025, 3, 7, 23, 59, 59);
  check->Reset();
  EXPECT_EQ(database->dailyRewardCheck, 1) << "the same date";
  // Only one second has passed since the last call, so it is the change of date that clears the
  // flag and not an elapsed 24 hours.
  server = At(2025, 3, 8, 0, 0, 0);
  check->Reset();
  EXPECT_EQ(database->dailyRewardCheck, 0) << "the next UTC date";
}

TEST_F(TimeCheckTest, TheDailyResetClearsTheDayAndKeepsTheRest) {
  struct Case {
    int dailyReward, after;
  } cases[] = {{27, 27}, {28, 0}, {5, 5}};
  for (const auto& c : cases) {
    // The last reset was on Thursday 6 March and the server says Friday 7 March. The daily reset
    // is due, but both days are in one week, so the weekly reset does not remove quest 200 and
    // blur the result. Everything is filled again in each round because the previous round cleared
    // it.
    Connected(At(2025, 3, 6, 10));
    database->dailyRewardCheck = 1;
    database->dailyReward = c.dailyReward;
    // The ids sit on the edges of the daily range: 100 and 199 go, while 99 and 200 stay. The
    // other two numbers of a quest make no difference.
    database->quest = {{100, 1, 1}, {150, 0, 2}, {199, 0, 0}, {200, 0, 1}, {99, 0, 0}, {300, 0, 0}};
    database->playtime = 300;
    database->playtimeClear = {1, 1, 1, 0, 0, 1};
    database->ad_Count = {3, 2};
    database->ad_Time = {"03/06/2025 10:00:00", ""};
    database->limit_Time[2] = "03/01/2025 00:00:00";
    database->content = {{1, 2}};
    database->shopLimit = {{2010000, 1}};
    check->Reset();
    EXPECT_EQ(database->dailyRewardCheck, 0);
    // The reward count goes back to 0 from 28 but is kept at 27 and at 5; the daily reset does not
    // advance it.
    EXPECT_EQ(database->dailyReward, c.after) << c.dailyReward;
    std::vector<int> ids;
    for (const auto& q : database->quest) ids.push_back(q.id);
    EXPECT_EQ(ids, (std::vector<int>{200, 99, 300})) << "only the daily quests go";
    EXPECT_EQ(database->playtime, 0);
    EXPECT_EQ(database->playtimeClear, (std::array<int32_t, 6>{}));
    EXPECT_EQ(database->ad_Count, (std::array<int32_t, 2>{}));
    EXPECT_EQ(database->ad_Time[0], "03/06/2025 10:00:00") << "untouched";
    EXPECT_EQ(database->limit_Time[2], "03/01/2025 00:00:00") << "untouched";
    EXPECT_TRUE(database->content.empty());
    EXPECT_TRUE(database->shopLimit.empty());
    EXPECT_EQ(database->loginTime_Day, engine::FormatTime(server));
  }
}

TEST_F(TimeCheckTest, TheWeeklyResetAcrossANewYearAndWithinAWeek) {
  struct Case {
    const char* what;
    DateTime last, now;
    bool reset;
  } cases[] = {
      {"Monday 30 Dec, Wednesday 1 Jan", At(2024, 12, 30, 9), At(2025, 1, 1, 9), true},
      {"Wednesday 1 Jan, Sunday 5 Jan", At(2025, 1, 1, 9), At(2025, 1, 5, 9), false},
      {"a gap of weeks", At(2024, 10, 1), At(2025, 1, 1, 9), true},
  };
  for (const auto& c : cases) {
    Connected(c.last);
    server = c.now;
    database->quest = {{200, 0, 0}, {299, 1, 1}, {150, 0, 0}};
    check->WeeklyReset(server);
    // A reset removes 200 and 299 and leaves only the daily quest 150, hence one quest; without a
    // reset all three remain.
    EXPECT_EQ(database->quest.size(), c.reset ? 1u : 3u) << c.what;
    // The stored text moves to the new time only when the reset happens. If it moved on other
    // ticks too, a later comparison would start from the wrong moment.
    EXPECT_EQ(database->loginTime_Week, engine::FormatTime(c.reset ? c.now : c.last)) << c.what;
  }
}

TEST_F(TimeCheckTest, TheRankResetAfterThirtyMinutesAndOneSecond) {
  Connected(At(2025, 3, 7, 14, 0, 0));
  database->rankCheck = 1;
  check->RankCheckReset(At(2025, 3, 7, 14, 30, 0));
  EXPECT_EQ(database->rankCheck, 1);
  check->RankCheckReset(At(2025, 3, 7, 14, 30, 1));
  EXPECT_EQ(database->rankCheck, 0);
  EXPECT_EQ(database->loginTime_10Min, "03/07/2025 14:30:01");
}

TEST_F(TimeCheckTest, AHandEditedTimeStartsAgainFromNowAndTheOtherResetsGoOn) {
  Connected(At(2025, 3, 6, 10));
  // One text has no date form at all and the other has the right form with impossible numbers. The
  // daily text stays valid and a day old, which shows that the three texts are judged separately.
  database->loginTime_10Min = "not a time";
  database->loginTime_Week = "13/45/2025 99:00:00";
  database->dailyRewardCheck = 1;
  check->Reset();
  EXPECT_EQ(database->loginTime_10Min, engine::FormatTime(server));
  EXPECT_EQ(database->loginTime_Week, engine::FormatTime(server));
  EXPECT_EQ(database->dailyRewardCheck, 0) << "the daily reset still ran";
  EXPECT_NE(Stored(), "");
}

TEST_F(TimeCheckTest, AFarOffYearOnceStoredHoldsNoResetBack) {
  // A server and a device clock that both said 2099 for a while, then the right time.
  check->connect = true;
  // The device clock follows the server time, so both say 2099 and the guard finds no difference
  // to object to.
  server = At(2099, 6, 15, 12);
  check->Reset();
  EXPECT_EQ(database->loginTime_Day, "06/15/2099 12:00:00");
  std::vector<std::string> resets;
  for (DateTime t = At(2025, 3, 7, 23, 59, 57); t < At(2025, 3, 8, 0, 0, 4);
       t = rules::AddSeconds(t, 1)) {
    server = t;
    // The flag is raised before every tick, so a 0 afterwards marks a daily reset in that very
    // second. The tick at 23:59:57 replaces the 2099 text with its own time and clears nothing;
    // the date then changes at 00:00:00, which gives the single entry.
    database->dailyRewardCheck = 1;
    check->Reset();
    if (database->dailyRewardCheck == 0) resets.push_back(engine::FormatTime(t));
  }
  EXPECT_EQ(resets, (std::vector<std::string>{"03/08/2025 00:00:00"}))
      << "once, at the day boundary";
}

TEST_F(TimeCheckTest, AStoredTimeFurtherAheadThanItsPeriodStartsAgainFromNow) {
  struct Case {
    const char* what;
    std::string Database::*text;
    int64_t period;
  } cases[] = {
      {"ranking", &Database::loginTime_10Min, rules::kRankResetPeriod},
      {"daily", &Database::loginTime_Day, rules::kDailyResetPeriod},
      {"weekly", &Database::loginTime_Week, rules::kWeeklyResetPeriod},
  };
  for (const auto& c : cases) {
    // All three texts are put back to the present in each round, so only the text under test lies
    // in the future.
    Connected(server);
    const std::string near = engine::FormatTime(rules::AddSeconds(server, c.period));
    database->*c.text = near;
    check->Reset();
    EXPECT_EQ(database->*c.text, near) << c.what << ": ahead by its period is kept";
    // One second beyond the period is the first value that is replaced. For the daily text that is
    // more than a day ahead, which a correct earlier reset could not have stored.
    database->*c.text = engine::FormatTime(rules::AddSeconds(server, c.period + 1));
    // The store is emptied first, so any text found in it afterwards was written by this one call.
    prefs->DeleteAll();
    check->Reset();
    EXPECT_EQ(database->*c.text, engine::FormatTime(server)) << c.what;
    EXPECT_NE(Stored(), "") << c.what << ": saved";
  }
}

TEST_F(TimeCheckTest, ACloudCoolDownFromAFarOffYearAllowsAnUpload) {
  database->cloudTime = "01/01/2099 10:00:00";
  check->CloudCheck(server);
  EXPECT_TRUE(check->cloudSave);
  EXPECT_EQ(database->cloudTime, engine::FormatTime(server));
}

TEST_F(TimeCheckTest, TheHourlyChecksComeAnHourAfterTheFirstTickAndApplyTheirResults) {
  Connected(server);
  Document("banned", "player-1", {{"reason", "cheat"}});
  Document("version", "version", {{"version_google", "1.3.0"}});
  Document("event", "event",
           {{"date", services::Timestamp{engine::ToUnixSeconds(server)}}, {"event", 4}});
  // The first valid tick starts the hour without reading anything; later ticks are measured from
  // it.
  check->Reset();
  runner.Step(2);
  EXPECT_TRUE(backend->calls().empty()) << "the start-up steps read them already";
  server = rules::AddSeconds(server, 3600);
  check->Reset();
  EXPECT_TRUE(backend->calls().empty()) << "an hour, not more";
  server = rules::AddSeconds(server, 1);
  check->Reset();
  // The reads are answered through the dispatcher, so frames must run before their results can
  // show in the panel, the quit request and the event number.
  runner.Step(20);
  EXPECT_EQ(backend->calls().size(), 3u);
  EXPECT_TRUE(Shown(check->updatePanel)) << "1.2.10 is below 1.3.0";
  EXPECT_TRUE(device->quitRequested()) << "banned";
  EXPECT_EQ(game->eventNum, 4) << "the end is 9 hours after the stored date";
}

TEST_F(TimeCheckTest, MissingDocumentsPassAndAnEndedEventClearsTheNumber) {
  // Starting from 7 makes the expected 0 visible as a change made by the event check.
  game->eventNum = 7;
  Connected(At(2025, 3, 7, 12));
  check->HourlyCheck(At(2025, 3, 7, 12));  // the first valid tick
  Document("event", "event", {{"date", "Timestamp: 2025-03-07T05:00:00Z"}, {"event", 4}});
  check->HourlyCheck(At(2025, 3, 7, 15));  // 9 hours after 05:00 is 14:00: over
  runner.Step(20);
  EXPECT_FALSE(Shown(check->updatePanel)) << "no version document: no minimum";
  EXPECT_FALSE(device->quitRequested()) << "no ban document";
  EXPECT_EQ(game->eventNum, 0);
}

TEST_F(TimeCheckTest, FailedOrUnreadableHourlyReadsAreSilent) {
  game->eventNum = 7;
  Connected(At(2025, 3, 7, 12));
  check->HourlyCheck(At(2025, 3, 7, 12));
  // Two of the three reads are scripted not to succeed, and the event document has no date and
  // holds a word where a number belongs. The event number must stay 7: a failed read keeps the old
  // value, unlike an ended event, which clears it.
  backend->Script("GetDocument", ScriptedOutcome::Fault());
  backend->Script("GetDocument", ScriptedOutcome::Cancel());
  Document("event", "event", {{"event", "four"}});
  check->HourlyCheck(At(2025, 3, 7, 13, 0, 1));
  runner.Step(20);
  EXPECT_FALSE(Shown(check->updatePanel));
  EXPECT_FALSE(device->quitRequested());
  EXPECT_EQ(game->eventNum, 7) << "nothing applied for that hour";
}

TEST_F(TimeCheckTest, ADevelopmentRunReadsNothingAndPasses) {
  check->developmentRun = true;
  game->eventNum = 3;
  Connected(At(2025, 3, 7, 12));
  check->HourlyCheck(At(2025, 3, 7, 12));
  check->HourlyCheck(At(2025, 3, 7, 13, 0, 1));
  runner.Step(20);
  EXPECT_TRUE(backend->calls().empty());
  EXPECT_FALSE(Shown(check->updatePanel));
  EXPECT_FALSE(device->quitRequested());
  // No read is made, yet the event result is still applied as one without values, so 3 becomes 0.
  EXPECT_EQ(game->eventNum, 0) << "the event result without new values";
}

TEST_F(TimeCheckTest, CloudCheckAllowsOnceTheCoolDownIsOver) {
  check->CloudCheck(At(2025, 3, 1, 10));
  EXPECT_TRUE(check->cloudSave) << "the first check";
  EXPECT_EQ(database->cloudTime, "03/01/2025 10:00:00");
  struct Case {
    DateTime now;
    bool allowed;
  } cases[] = {{At(2025, 3, 2, 23, 59, 59), false}, {At(2025, 3, 3, 0, 0, 0), true}};
  for (const auto& c : cases) {
    // The flag is lowered and the old text restored in each round, so a raised flag can only come
    // from this call.
    check->cloudSave = false;
    database->cloudTime = "03/01/2025 10:00:00";
    check->CloudCheck(c.now);
    EXPECT_EQ(check->cloudSave, c.allowed) << engine::FormatTime(c.now);
    // The stored time changes exactly when an upload is allowed. A refused check must leave it
    // alone, or each check would push the end of the cool-down further away.
    EXPECT_EQ(database->cloudTime == engine::FormatTime(c.now), c.allowed);
  }
  prefs->DeleteAll();
  // Even an invalid time leads to a save; the store was emptied just before, so the text found
  // there is from this call.
  check->CloudCheck(DateTime{});
  EXPECT_NE(Stored(), "") << "it saves, always";
}

}  // namespace
