/*
 * Decides whether the configured services can be reached. The constructor settles once whether
 * every host is loopback, and if so each query answers true without probing. Otherwise the probe
 * decides, by default by reading the kernel's IPv4 and then IPv6 route table, and its answer is
 * cached between calls.
 */
#include "platform/services/Reachability.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/net/HostPort.h"

namespace services {
namespace {

// /proc/net/route: Iface Destination Gateway Flags ...; destination 00000000 is the default.
bool HasDefaultRouteV4() {
  std::ifstream in("/proc/net/route");
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (!(fields >> iface >> destination >> gateway >> flags)) continue;
    // The flags are hexadecimal text: "0003" has bit 0 set, so that route is up.
    unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
    if (iface != "lo" && destination == "00000000" && (bits & 1u)) return true;
  }
  return false;
}

// /proc/net/ipv6_route: destination, prefix length, ..., flags, device last.
bool HasDefaultRouteV6() {
  std::ifstream in("/proc/net/ipv6_route");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    for (std::string s; fields >> s;) f.push_back(s);
    if (f.size() < 10) continue;
    bool isDefault = f[0] == std::string(32, '0') && f[1] == "00";
    unsigned long bits = std::strtoul(f[8].c_str(), nullptr, 16);
    // RTF_UP is 0x1; RTF_REJECT (0x200) marks the kernel's unreachable placeholder.
    if (isDefault && f[9] != "lo" && (bits & 1u) && !(bits & 0x200u)) return true;
  }
  return false;
}

}  // namespace

DesktopReachability::DesktopReachability(std::vector<std::string> serviceHosts, RouteProbe probe)
    : probe_(std::move(probe)) {
  // An empty list counts as all local. A host that fails to parse counts as remote, which leaves
  // the answer to the probe.
  allLocal_ = std::all_of(serviceHosts.begin(), serviceHosts.end(), [](const std::string& text) {
    auto hp = net::HostPort::Parse(text, 13);
    return hp && net::IsLoopbackHost(hp->host);
  });
}

bool DesktopReachability::IsReachable() {
  if (allLocal_) return true;
  auto now = std::chrono::steady_clock::now();
  // An unset checkedAt_ forces the first probe. The steady clock keeps a change of the system time
  // from stretching or cutting the second.
  if (!checkedAt_ || now - *checkedAt_ >= std::chrono::seconds(1)) {
    lastAnswer_ = probe_();
    checkedAt_ = now;
  }
  return lastAnswer_;
}

bool DesktopReachability::HasUsableRoute() {
  return HasDefaultRouteV4() || HasDefaultRouteV6();
}

}  // namespace services
