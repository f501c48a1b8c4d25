/*
 * Runs core::TimePoller against loopback servers that answer, stay silent, drip or send nonsense,
 * and checks what it publishes: the server time, a timestamp text nine hours ahead of UTC, the
 * count of failures since the last success and the host in use. Polling goes on in the background
 * after Start(), so the tests wait with Eventually() for a connection or a counter to move before
 * they judge the result. Settings replace the clocks, the periods and, where needed, the name
 * lookup. The last two tests drive core::TimeServer in a headless engine, where the first step
 * starts the polling and deactivating the object ends it.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/time/TimePoller.h"
#include "core/time/TimeServer.h"
#include "platform/engine/HeadlessRunner.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Mode = testing_support::LoopbackServer::Mode;
using Clock = std::chrono::steady_clock;

// The date is yy-mm-dd and the time is UTC, so this gives the server time 2025-03-07 14:05:09 and,
// nine hours on, the timestamp 03/07/2025 23:05:09.
constexpr const char* kReply = "60741 25-03-07 14:05:09 00 0 0 0.0 UTC(NIST) *\r\n";
// Lies before kBuildDay on purpose of the checks below: a timestamp made from it shows that the
// earliest day bounds replies, not the device clock.
constexpr int64_t kDeviceNow = 1700000000;  // 2023-11-14 22:13:20 UTC
// The day the poller takes for its build's: replies before it cannot be right.
constexpr int64_t kBuildDay = 1735689600;  // 2025-01-01 00:00:00 UTC

// Short periods let a test see several polls within a fraction of a second. The 200 ms limits
// leave a loopback server time to answer, yet a silent one still fails soon.
core::TimePollerSettings Quick() {
  core::TimePollerSettings s;
  s.pollPeriod = 40ms;
  s.firstBackoff = 5ms;
  s.limits = {200ms, 200ms, 256};
  s.deviceClock = [] { return kDeviceNow; };
  s.earliest = kBuildDay;
  return s;
}

net::HostPort Local(uint16_t port) {
  return {"127.0.0.1", port};
}

// Waits (bounded, so a fault fails instead of hanging) until the condition holds.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = 30s) {
  auto giveUp = Clock::now() + limit;
  // The condition is tested before the deadline, so one that already holds succeeds whatever the
  // limit. It is called about once a millisecond, so it must be cheap and free of side effects.
  while (!condition()) {
    if (Clock::now() > giveUp) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(TimePollerTest, ASuccessSetsServerTimeAndTimestampAndAsksTheSameHostAgain) {
  testing_support::LoopbackServer good(Mode::Reply, kReply);
  core::TimePoller poller({Local(good.port())}, Quick());
  // Year 1 is the value of a server time that has not been set; the tests below use it in the same
  // sense.
  EXPECT_EQ(poller.serverTime().year, 1) << "no server time before the first poll";
  EXPECT_EQ(poller.timestamp(), "");
  poller.Start();
  // A connection is counted before its reply has been handled. The third one therefore proves that
  // two whole polls are over, while the third may be cut off by Stop() without counting as a
  // failure.
  ASSERT_TRUE(Eventually([&] { return good.connections() >= 3; }));
  poller.Stop();
  EXPECT_EQ(poller.serverTime(), (engine::DateTime{2025, 3, 7, 14, 5, 9}));
  EXPECT_EQ(poller.timestamp(), "03/07/2025 23:05:09");
  EXPECT_EQ(poller.networkCount(), 0);
  EXPECT_EQ(poller.hostIndex(), 0);
}

TEST(TimePollerTest, TheServerTimeNowMovesOnWithTheMonotonicClockAlone) {
  testing_support::LoopbackServer good(Mode::Reply, kReply);
  // Shared and atomic because the poller reads the clock while the test moves it; the lambda's own
  // copy of the pointer keeps the value alive for as long as the settings exist.
  auto monotonic = std::make_shared<std::atomic<int64_t>>(0);
  core::TimePollerSettings settings = Quick();
  // A second poll after the clock has moved would start again from 14:05:09 at the new reading and
  // hide the advance.
  settings.pollPeriod = std::chrono::hours(1);  // one poll, then silence as when offline
  settings.monotonicClock = [monotonic] {
    return Clock::time_point(std::chrono::seconds(*monotonic));
  };
  core::TimePoller poller({Local(good.port())}, settings);
  EXPECT_EQ(poller.serverTimeNow().year, 1) << "nothing to move on from";
  monotonic->store(500);
  poller.Start();
  // The reply has to be taken at reading 500 before the clock moves, or there would be no elapsed
  // time to add.
  ASSERT_TRUE(Eventually([&] { return poller.serverTime().year == 2025; }));
  monotonic->store(500 + 3600 + 125);
  EXPECT_EQ(poller.serverTime(), (engine::DateTime{2025, 3, 7, 14, 5, 9})) << "not advanced";
  // 3600 + 125 s is 1:02:05, and 14:05:09 + 1:02:05 = 15:07:14.
  EXPECT_EQ(poller.serverTimeNow(), (engine::DateTime{2025, 3, 7, 15, 7, 14}));
  poller.Stop();
}

TEST(TimePollerTest, EveryKindOfFailureCountsAndMovesOnToTheNextHost) {
  testing_support::LoopbackServer empty(Mode::Empty);
  testing_support::LoopbackServer silent(Mode::Silent);
  // The 20 ms pace is far below the 200 ms limit, so a limit that began anew with every byte would
  // not end this exchange; the deadline has to cover the whole read.
  testing_support::LoopbackServer drip(Mode::Drip, kReply, 20ms);
  testing_support::LoopbackServer garbage(Mode::Reply, "hello world, no time here");
  testing_support::LoopbackServer y2000(Mode::Reply,
                                        "51544 00-01-01 00:00:00 00 0 0 0.0 UTC(NIST) *\r\n");
  // One second before kBuildDay, the closest whole second that must still be refused.
  testing_support::LoopbackServer early(Mode::Reply,
                                        "60675 24-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *\r\n");
  testing_support::LoopbackServer good(Mode::Reply, kReply);
  struct Case {
    const char* what;
    net::HostPort host;
  } cases[] = {
      {"an empty reply", Local(empty.port())},
      {"accepts and never answers", Local(silent.port())},
      {"drips bytes past the read deadline", Local(drip.port())},
      {"a reply that does not parse", Local(garbage.port())},
      {"the year 2000, which no reader takes for a time", Local(y2000.port())},
      {"a moment before the build's day", Local(early.port())},
      {"the year 2000, which no reader takes for a time", Local(y2000.port())},
      {"a moment before the build's day", Local(early.port())},
      {"a refused port", Local(testing_support::RefusedPort())},
      {"a host that does not parse as an address and has no name", {"no-such-host.invalid", 13}},
  };
  for (const auto& c : cases) {
    core::TimePollerSettings settings = Quick();
    settings.lookup = [](const std::string&, uint16_t, std::vector<net::Address>&) {
      return false;
    };
    core::TimePoller poller({c.host, Local(good.port())}, settings);
    // The good server is shared by all cases and its count keeps growing, so each case compares
    // with the count at its own start.
    int before = good.connections();
    poller.Start();
    ASSERT_TRUE(Eventually([&] { return good.connections() > before; })) << c.what;
    // The count is also 0 before the first poll, so this wait means something only after the one
    // above: by then the first host has failed, and a return to 0 shows that the good reply was
    // handled.
    ASSERT_TRUE(Eventually([&] { return poller.networkCount() == 0; })) << c.what;
    poller.Stop();
    EXPECT_EQ(poller.hostIndex(), 1) << c.what << ": stays on the host that answered";
    EXPECT_EQ(poller.serverTime(), (engine::DateTime{2025, 3, 7, 14, 5, 9})) << c.what;
    EXPECT_EQ(poller.timestamp(), "03/07/2025 23:05:09") << c.what;
  }
}

TEST(TimePollerTest, FailuresGoRoundTheRingAndTheFirstSetsTheTimestampFromTheDevice) {
  testing_support::LoopbackServer a(Mode::Empty);
  testing_support::LoopbackServer b(Mode::Empty);
  testing_support::LoopbackServer c(Mode::Empty);
  // Three hosts that all fail: with no success to reset it, the failure count runs on past the end
  // of the ring.
  core::TimePoller poller({Local(a.port()), Local(b.port()), Local(c.port())}, Quick());
  poller.Start();
  ASSERT_TRUE(Eventually([&] { return poller.networkCount() >= 7; }));
  poller.Stop();
  int count = poller.networkCount();
  int total = a.connections() + b.connections() + c.connections();
  // The stop may cut off one last attempt after its server took the connection.
  EXPECT_TRUE(total == count || total == count + 1) << total << " vs " << count;
  // Host 0 first, then 1, 2, 0, 1, ...: each attempt on the next host of the ring.
  EXPECT_EQ(a.connections(), (total + 2) / 3);
  // The rounding gives the extra attempts to the earlier hosts: a total of 7 splits into 3, 2, 2
  // and a total of 8 into 3, 3, 2.
  EXPECT_EQ(b.connections(), (total + 1) / 3);
  EXPECT_EQ(c.connections(), total / 3);
  EXPECT_EQ(poller.serverTime().year, 1);
  EXPECT_EQ(poller.timestamp(), "11/15/2023 07:13:20") << "device clock + 9 hours";
}

TEST(TimePollerTest, ThreeFailuresComeQuicklyButNotInABusyLoop) {
  testing_support::LoopbackServer empty(Mode::Empty);
  core::TimePollerSettings settings = Quick();
  // Much longer than in Quick(), so the waits between attempts stand out clearly from the time an
  // attempt takes.
  settings.firstBackoff = 100ms;
  settings.pollPeriod = 10s;
  core::TimePoller poller({Local(empty.port())}, settings);
  poller.Start();
  ASSERT_TRUE(Eventually([&] { return poller.networkCount() >= 3; }));
  // 100 + 200 ms of back-off have passed; a busy loop would have made hundreds of attempts.
  std::this_thread::sleep_for(150ms);
  // Stopped before the count is read, so no new attempt can change it. The limit of 5 allows two
  // attempts beyond the three awaited.
  poller.Stop();
  EXPECT_LE(empty.connections(), 5);
}

TEST(TimePollerTest, NoHostsMeansEveryPollFails) {
  // With no host to connect to or step on to, a poll must still end as a counted failure and the
  // loop must go on.
  core::TimePoller poller({}, Quick());
  poller.Start();
  ASSERT_TRUE(Eventually([&] { return poller.networkCount() >= 3; }));
  poller.Stop();
  EXPECT_EQ(poller.serverTime().year, 1);
}

TEST(TimePollerTest, DisconnectTestStoresTheMinimumDateOnSuccess) {
  testing_support::LoopbackServer good(Mode::Reply, kReply);
  core::TimePollerSettings settings = Quick();
  settings.disconnectTest = true;
  core::TimePoller poller({Local(good.port())}, settings);
  poller.Start();
  // Year 1 is also the starting value, so the check says nothing until a poll has succeeded; the
  // second connection proves that the first exchange is over.
  ASSERT_TRUE(Eventually([&] { return good.connections() >= 2; }));
  poller.Stop();
  EXPECT_EQ(poller.serverTime().year, 1);
  EXPECT_EQ(poller.networkCount(), 0);
}

// A name service that never answers until the test ends.
struct HangingLookup {
  // The state is held by shared pointers because a lookup can still be blocked, or just leaving
  // its wait, after the poller has been stopped and this struct is gone.
  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
  std::shared_ptr<std::condition_variable> cv = std::make_shared<std::condition_variable>();
  std::shared_ptr<bool> open = std::make_shared<bool>(false);
  std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

  net::Resolver::LookupFunction Function() {
    return [m = mutex, cv = cv, open = open, calls = calls](const std::string&, uint16_t,
                                                            std::vector<net::Address>&) {
      // Counted before the wait, so the test can tell that a lookup has begun and is hanging.
      calls->fetch_add(1);
      std::unique_lock lock(*m);
      // The flag is checked before sleeping and after each wake, so a lookup that starts after
      // Release() returns at once and a stray wake does not end the wait.
      cv->wait(lock, [&] { return *open; });
      return false;
    };
  }
  void Release() {
    // The flag changes under the mutex, so a lookup cannot miss the notification between its check
    // of the flag and its sleep.
    std::lock_guard lock(*mutex);
    *open = true;
    cv->notify_all();
  }
};

// A listener whose accept queue is full: new connections hang in connect.
struct FullListener {
  FullListener() {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, which asks the system for a free one; getsockname below reads back
    // which it chose.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd, 0);
    socklen_t length = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    port = ntohs(a.sin_port);
    // Nothing accepts these connections. Even a backlog of 0 may let some through, so it connects
    // until one attempt fails within 100 ms, which marks the queue as full.
    for (int i = 0; i < 8; ++i) {
      net::Socket s;
      if (net::TcpClient().Connect(Local(port), net::Deadline::After(100ms), nullptr, s) !=
          net::NetStatus::Ok)
        break;
      // Kept open for the life of the listener, so the connections that fill the queue are not
      // closed early.
      fillers.push_back(std::move(s));
    }
  }
  ~FullListener() { close(fd); }
  int fd;
  uint16_t port;
  std::vector<net::Socket> fillers;
};

TEST(TimeServerTest, StoppingEndsThePollerPromptlyWhateverItWaitsFor) {
  testing_support::LoopbackServer silent(Mode::Silent);
  testing_support::LoopbackServer good(Mode::Reply, kReply);
  FullListener full;
  HangingLookup hanging;
  struct Case {
    const char* what;
    net::HostPort host;
    // Tells when the poller has reached the wait that the case is about. A hanging connect leaves
    // no sign at the listener, so that case relies on the short sleep before the stop.
    std::function<bool()> waiting;
  };
  Case cases[] = {
      {"reading", Local(silent.port()), [&] { return silent.connections() > 0; }},
      {"connecting", Local(full.port), [] { return true; }},
      {"resolving", {"slow.example", 13}, [&] { return hanging.calls->load() > 0; }},
      {"sleeping", Local(good.port()), [&] { return good.connections() > 0; }},
  };
  for (auto& c : cases) {
    engine::HeadlessRunner runner;
    engine::Object* object = runner.world().CreateObject("TimeServer");
    auto* server = object->AddComponent<core::TimeServer>();
    core::TimePollerSettings settings;  // the game's own periods: 10 s
    // Ten minutes, so a quick end can come from the stop alone and not from a limit that happened
    // to run out.
    settings.limits = {std::chrono::minutes(10), std::chrono::minutes(10), 256};
    settings.lookup = hanging.Function();
    // Settings and hosts go in before the first step, because that step starts the polling.
    server->SetSettings(settings);
    server->SetHosts({c.host.ToText()});
    runner.Step(1);
    ASSERT_TRUE(server->polling()) << c.what;
    ASSERT_TRUE(Eventually(c.waiting)) << c.what;
    std::this_thread::sleep_for(20ms);
    auto before = Clock::now();
    // Timed as a whole: when this call returns the poller must already have stopped. The 5 s bound
    // is also below the 10 s poll period, so it catches a stop that waits out the sleep.
    object->SetActive(false);
    auto took = Clock::now() - before;
    EXPECT_FALSE(server->polling()) << c.what;
    // Far below the ten minutes the exchange would otherwise wait.
    EXPECT_LT(took, 5s) << c.what;
  }
  // Lets the lookup left behind by the resolving case finish.
  hanging.Release();
}

TEST(TimeServerTest,
     TheComponentPublishesThePollersValuesAndHonoursDisconnectTestOnlyInDevelopment) {
  testing_support::LoopbackServer good(Mode::Reply, kReply);
  for (bool developmentRun : {false, true}) {
    engine::HeadlessRunner runner;
    auto* server = runner.world().CreateObject("TimeServer")->AddComponent<core::TimeServer>();
    server->SetSettings(Quick());
    // The last two entries are not usable as host and port and are dropped, which leaves one host.
    server->SetHosts({"127.0.0.1:" + std::to_string(good.port()), "bad host", "x:0"});
    EXPECT_EQ(server->hosts().size(), 1u);
    // Set in both runs, so developmentRun alone decides whether the reply of 2025 or the minimum
    // date is published.
    server->disconnectTest = true;
    server->developmentRun = developmentRun;
    EXPECT_EQ(server->ServerTime().year, 1);
    EXPECT_EQ(server->networkCount(), 0);
    runner.Step(1);
    int before = good.connections();
    // Two further connections, so at least one exchange has finished since the count was taken. No
    // engine step runs before the reading below, so the published value does not wait for a frame.
    ASSERT_TRUE(Eventually([&] { return good.connections() > before + 1; }));
    EXPECT_EQ(server->ServerTime().year, developmentRun ? 1 : 2025);
    EXPECT_EQ(core::TimeServer::Instance(), server);
  }
}

}  // namespace
