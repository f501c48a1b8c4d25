#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// A host and a TCP port, read from "host", "host:port", "[v6]" or "[v6]:port".
struct HostPort {
  std::string host;
  uint16_t port = 0;

  // Empty for an empty host, a port that is not 1 to 65535, or stray brackets.
  static std::optional<HostPort> Parse(std::string_view text, uint16_t defaultPort);
  std::string ToText() const;
  bool operator==(const HostPort&) const = default;
};

// 127.0.0.0/8, ::1 and "localhost" (any letter case).
bool IsLoopbackHost(std::string_view host);

}  // namespace net
