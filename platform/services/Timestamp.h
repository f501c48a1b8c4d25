#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// A moment stored by the backend: whole seconds since 1970-01-01 00:00:00 UTC.
struct Timestamp {
  int64_t seconds = 0;

  // "Timestamp: yyyy-MM-ddTHH:mm:ssZ", the text the game reads dates back from.
  std::string ToText() const;
  // Reads that text form back; empty for anything else.
  static std::optional<Timestamp> FromText(std::string_view text);
  auto operator<=>(const Timestamp&) const = default;
};

}  // namespace services
