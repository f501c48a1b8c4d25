// The time service and the clock guard with its resets together, against a daytime
// server that gives a hostile answer for a while before it tells the time: whatever
// the answer, the daily reset still comes at the day boundary, once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/PauseArbiter.h"
#include "core/time/TimeCheck.h"
#include "core/time/TimeRules.h"
#include "core/time/TimeServer.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/net/DaytimeLine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/ThreadedSteps.h"

namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using Answer = testing_support::LoopbackServer::Answer;
using Mode = testing_support::LoopbackServer::Mode;
namespace rules = core::TimeRules;

constexpr int64_t kDay = rules::kDay;

// One run: the true time is `now`, which the daytime server tells once its hostile
// answers are over and which the device clock and the monotonic clock both follow.
struct HostileRun {
  explicit HostileRun(Answer first)
      : server([this, first](int) {
          return hostile ? first : Answer{Mode::Reply, net::FormatDaytimeLine(now.load())};
        }) {
    engine::World& w = runner.world();
    engine::Object* o = w.CreateObject("SystemManager");
    o->AddComponent<core::SystemManager>()->SetEnabled(false);
    o->AddComponent<core::PauseArbiter>();
    database = w.CreateObject("Database")->AddComponent<core::Database>();
    database->storage = {
        std::make_shared<storage::MemoryPreferences>(), {}, testing_support::TestSaveCipher()};
    time = w.CreateObject("TimeServer", o)->AddComponent<core::TimeServer>();
    core::TimePollerSettings settings;
    settings.pollPeriod = 30ms;
    settings.firstBackoff = 5ms;
    settings.limits = {200ms, 200ms, 256};
    settings.deviceClock = [this] { return now.load(); };
    settings.monotonicClock = [this] {
      return std::chrono::steady_clock::time_point(std::chrono::seconds(now.load()));
    };
    time->SetSettings(settings);
    time->SetHosts({server.endpoint()});
    check = w.CreateObject("TimeCheck", o)->AddComponent<core::TimeCheck>();
    check->deviceClock = [this] { return engine::FromUnixSeconds(now.load()); };
    check->localTimePanel = w.CreateObject("localTimePanel")->ref();
    check->localTimePanel->SetActive(false);
    check->connect = true;
  }

  bool StepUntil(const std::function<bool()>& condition) {
    return testing_support::StepWhileThreadsWork(runner, condition, 20s);
  }
  bool Told(int64_t at) {
    return time->ServerTime() == engine::FromUnixSeconds(at) &&
           runner.world().time().timeScale == 1.0f;
  }

  // 23:59:00 of the day after the build's: replies that are right are never early.
  std::atomic<int64_t> now{core::BuildDay() + 2 * kDay - 60};
  std::atomic<bool> hostile{true};  // the server gives its hostile answer until told
  testing_support::LoopbackServer server;
  engine::HeadlessRunner runner;
  core::Database* database = nullptr;
  core::TimeServer* time = nullptr;
  core::TimeCheck* check = nullptr;
};

TEST(HostileTime, AfterAnyHostileReplyTheDailyResetComesAtTheBoundaryOnce) {
  const std::string y2099 = net::FormatDaytimeLine(engine::ToUnixSeconds({2099, 6, 15, 12}));
  const struct Case {
    const char* what;
    Answer first;
  } cases[] = {
      {"silent", {Mode::Silent, ""}},
      {"dripping", {Mode::Drip, y2099}},
      {"garbage", {Mode::Reply, "hello world, no time here"}},
      {"the year 2099", {Mode::Reply, y2099}},
      {"the year 2000", {Mode::Reply, "51544 00-01-01 00:00:00 00 0 0 0.0 UTC(NIST) *\r\n"}},
  };
  for (const auto& c : cases) {
    HostileRun run(c.first);
    const int64_t midnight = run.now + 60;
    const std::string morning = engine::FormatTime(engine::FromUnixSeconds(midnight - 14 * 3600));
    run.database->loginTime_10Min = run.database->loginTime_Day = run.database->loginTime_Week =
        morning;
    run.database->dailyRewardCheck = 1;
    ASSERT_TRUE(run.StepUntil([&] { return run.server.connections() >= 2; })) << c.what;
    run.runner.Step(130);  // two reset ticks' worth of frames on the hostile answers
    run.hostile = false;
    ASSERT_TRUE(run.StepUntil([&] { return run.Told(run.now); })) << c.what;
    run.runner.Step(70);  // a reset tick on the right time
    EXPECT_EQ(run.database->dailyRewardCheck, 1) << c.what << ": no reset before midnight";
    EXPECT_EQ(run.database->loginTime_Day, morning) << c.what;

    run.now = midnight + 5;
    ASSERT_TRUE(run.StepUntil([&] { return run.Told(run.now); })) << c.what;
    ASSERT_TRUE(run.StepUntil([&] { return run.database->dailyRewardCheck == 0; })) << c.what;
    EXPECT_EQ(run.database->loginTime_Day,
              engine::FormatTime(engine::FromUnixSeconds(midnight + 5)))
        << c.what << ": on the first tick of the new day";
  }
}

}  // namespace
