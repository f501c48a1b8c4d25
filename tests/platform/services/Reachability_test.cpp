/*
 * Checks how a list of hosts is judged reachable. Hosts on this machine need nothing, while a
 * single host elsewhere makes the answer depend on a route probe passed in by the test, whose
 * result is kept for a while.
 */
#include <gtest/gtest.h>

#include "platform/services/Reachability.h"
#include "tests/support/FixedReachability.h"

namespace {

TEST(ReachabilityTest, LocalServicesAreAlwaysReachable) {
  int probes = 0;
  auto probe = [&] {
    ++probes;
    return false;
  };
  services::DesktopReachability local({"127.0.0.1:10013", "localhost", "[::1]:4013"}, probe);
  EXPECT_TRUE(local.IsReachable());
  // The probe would say no, but with local hosts alone it is not even asked.
  EXPECT_EQ(probes, 0);
}

TEST(ReachabilityTest, RemoteServicesNeedARoute) {
  // A local host beside a remote one does not help: the remote one still needs the route. Text
  // that cannot be read as a host counts as remote, so without a route it is unreachable.
  struct Case {
    std::vector<std::string> hosts;
    bool route;
    bool reachable;
  } cases[] = {
      {{"127.0.0.1", "time.example.org"}, false, false},
      {{"127.0.0.1", "time.example.org"}, true, true},
      // The network backend's host counts like a time server's.
      {{"127.0.0.1", "backend.example.org:443"}, false, false},
      {{"127.0.0.1", "127.0.0.1:8765"}, false, true},
      {{"not a host:x"}, false, false},
  };
  for (const auto& c : cases) {
    services::DesktopReachability r(c.hosts, [&] { return c.route; });
    EXPECT_EQ(r.IsReachable(), c.reachable) << c.hosts.back();
  }
}

TEST(ReachabilityTest, TheRouteAnswerIsKeptForASecond) {
  int probes = 0;
  services::DesktopReachability r({"time.example.org"}, [&] {
    ++probes;
    return true;
  });
  // The loop ends well within the second, so the first probe's answer serves the other 99 calls.
  for (int i = 0; i < 100; ++i) r.IsReachable();
  EXPECT_EQ(probes, 1);
}

TEST(ReachabilityTest, TheRouteCheckAnswersOnThisMachine) {
  // Either answer is right; it must not throw or hang.
  (void)services::DesktopReachability::HasUsableRoute();
  testing_support::FixedReachability fixed(false);
  EXPECT_FALSE(fixed.IsReachable());
}

}  // namespace
