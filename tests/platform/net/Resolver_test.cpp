/*
 * Checks the resolver with fake lookup functions in place of a real name service. A lookup can
 * outlast the Resolve call that started it: the call returns at its deadline or stop, while the
 * lookup stays counted in pending() until it finishes. The Gate holds lookups open to create that
 * state, and the tests then open it and wait for pending() to reach zero before they end.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/Resolver.h"
#include "platform/net/StopSignal.h"

namespace {

using namespace std::chrono_literals;

// A name service that hangs until the test lets it answer.
struct Gate {
  // Guards open and calls, which the lookups and the test reach from different threads.
  std::mutex mutex;
  std::condition_variable cv;
  bool open = false;
  int calls = 0;

  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    cv.notify_all();
  }
};

// The lookup function shares ownership of the gate, so a lookup that is still running keeps alive
// the mutex it waits on.
net::Resolver GatedResolver(const std::shared_ptr<Gate>& gate, int maxPending = 4) {
  return net::Resolver(
      [gate](const std::string&, uint16_t port, std::vector<net::Address>& out) {
        std::unique_lock lock(gate->mutex);
        ++gate->calls;
        // Waiting releases the mutex, so several lookups can hang here at once and Open can still
        // get in. Once open, the gate stays open and later lookups pass straight through.
        gate->cv.wait(lock, [&] { return gate->open; });
        out = net::Resolver::Direct("192.0.2.7", port);
        return true;
      },
      maxPending);
}

// Has no time limit of its own: with a gated resolver the gate must be opened first, or this never
// returns.
void WaitUntilIdle(const net::Resolver& resolver) {
  while (resolver.pending() > 0) std::this_thread::sleep_for(1ms);
}

TEST(ResolverTest, NumericAndLocalHostsNeedNoLookup) {
  net::Resolver resolver([](const std::string&, uint16_t, std::vector<net::Address>&) {
    ADD_FAILURE() << "no lookup expected";
    return false;
  });
  auto far = net::Deadline::After(1s);
  auto v4 = resolver.Resolve("127.0.0.1", 13, far, nullptr);
  ASSERT_EQ(v4.status, net::NetStatus::Ok);
  EXPECT_EQ(v4.addresses.at(0).ToText(), "127.0.0.1:13");
  auto v6 = resolver.Resolve("::1", 13, far, nullptr);
  ASSERT_EQ(v6.status, net::NetStatus::Ok);
  EXPECT_EQ(v6.addresses.at(0).ToText(), "[::1]:13");
  auto local = resolver.Resolve("localhost", 4013, far, nullptr);
  ASSERT_EQ(local.status, net::NetStatus::Ok);
  ASSERT_EQ(local.addresses.size(), 2u);
  EXPECT_EQ(local.addresses[0].ToText(), "127.0.0.1:4013");
  EXPECT_EQ(resolver.Resolve("", 13, far, nullptr).status, net::NetStatus::BadAddress);
}

TEST(ResolverTest, AHangingLookupEndsAtTheDeadlineOrTheStop) {
  auto gate = std::make_shared<Gate>();
  net::Resolver resolver = GatedResolver(gate);
  EXPECT_EQ(resolver.Resolve("slow.example", 13, net::Deadline::After(50ms), nullptr).status,
            net::NetStatus::Timeout);
  net::StopSignal stop;
  // The lookup that timed out above still counts as pending, so 2 means that the second one has
  // started and the stop comes during its wait.
  std::thread stopper([&] {
    while (resolver.pending() < 2) std::this_thread::sleep_for(1ms);
    stop.Set();
  });
  EXPECT_EQ(resolver.Resolve("slow.example", 13, net::Deadline::After(1h), &stop).status,
            net::NetStatus::Stopped);
  stopper.join();
  gate->Open();
  WaitUntilIdle(resolver);
  auto answered = resolver.Resolve("slow.example", 13, net::Deadline::After(10s), nullptr);
  ASSERT_EQ(answered.status, net::NetStatus::Ok);
  EXPECT_EQ(answered.addresses.at(0).ToText(), "192.0.2.7:13");
  WaitUntilIdle(resolver);
}

TEST(ResolverTest, AbandonedLookupsAreCappedUntilTheyFinish) {
  auto gate = std::make_shared<Gate>();
  net::Resolver resolver = GatedResolver(gate, 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(resolver.Resolve("slow.example", 13, net::Deadline::After(10ms), nullptr).status,
              net::NetStatus::Timeout);
  // Both places are held by lookups whose callers have given up, so the third call is turned away
  // as Busy instead of starting another.
  EXPECT_EQ(resolver.Resolve("slow.example", 13, net::Deadline::After(10ms), nullptr).status,
            net::NetStatus::Busy);
  gate->Open();
  WaitUntilIdle(resolver);
  EXPECT_EQ(resolver.Resolve("slow.example", 13, net::Deadline::After(10s), nullptr).status,
            net::NetStatus::Ok);
  WaitUntilIdle(resolver);
}

TEST(ResolverTest, AFailedLookupIsResolveFailed) {
  net::Resolver resolver(
      [](const std::string&, uint16_t, std::vector<net::Address>&) { return false; });
  EXPECT_EQ(resolver.Resolve("no.such.host", 13, net::Deadline::After(10s), nullptr).status,
            net::NetStatus::ResolveFailed);
  while (resolver.pending() > 0) std::this_thread::sleep_for(1ms);
}

}  // namespace
