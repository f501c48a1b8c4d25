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
  services::DesktopReachability local({"127.0.0.1:10013", "localhost", "[::1]:4013"}, true, probe);
  EXPECT_TRUE(local.IsReachable());
  EXPECT_EQ(probes, 0);
}

TEST(ReachabilityTest, RemoteServicesNeedARoute) {
  struct Case {
    std::vector<std::string> hosts;
    bool embedded;
    bool route;
    bool reachable;
  } cases[] = {
      {{"127.0.0.1", "time.example.org"}, true, false, false},
      {{"127.0.0.1", "time.example.org"}, true, true, true},
      {{"127.0.0.1"}, false, false, false},
      {{"not a host:x"}, true, false, false},
  };
  for (const auto& c : cases) {
    services::DesktopReachability r(c.hosts, c.embedded, [&] { return c.route; });
    EXPECT_EQ(r.IsReachable(), c.reachable) << c.hosts.back();
  }
}

TEST(ReachabilityTest, TheRouteAnswerIsKeptForASecond) {
  int probes = 0;
  services::DesktopReachability r({"time.example.org"}, true, [&] {
    ++probes;
    return true;
  });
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
