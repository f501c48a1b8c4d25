#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HostPort.h"

namespace services {

// Where the network backend is: "https://host[:port]" anywhere, "http://host[:port]"
// only on this machine (a loopback host), so that tokens never cross a network in
// the clear.
struct BackendAddress {
  bool tls = false;
  net::HostPort host;

  // Empty, with the reason, for any other text.
  static std::optional<BackendAddress> Parse(std::string_view text, std::string* why);
  std::string ToText() const;
};

}  // namespace services
