#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

// The platform's report of whether the internet (or whatever the configured
// services need) can be reached. Read on the main thread, as often as every frame.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() = 0;
};

// On the desktop: services on this machine (loopback hosts, the embedded backend)
// are always reachable; otherwise a usable network route must exist. The hosts are
// every one the services need: the time servers, and the network backend's when
// the game uses it. The route check is cheap but not free, so its answer is kept for
// a second.
class DesktopReachability : public Reachability {
 public:
  using RouteProbe = std::function<bool()>;

  explicit DesktopReachability(std::vector<std::string> serviceHosts,
                               RouteProbe probe = HasUsableRoute);
  bool IsReachable() override;

  // A default route over an interface other than loopback, IPv4 or IPv6.
  static bool HasUsableRoute();

 private:
  bool allLocal_;
  RouteProbe probe_;
  std::optional<std::chrono::steady_clock::time_point> checkedAt_;
  bool lastAnswer_ = false;
};

}  // namespace services
