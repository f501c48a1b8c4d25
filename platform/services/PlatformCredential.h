#pragma once

#include <string>

namespace services {

// What the games platform vouches for: the platform's own player id and the
// player's display name there, plus a one-time code. It lives in memory only and
// has no text form, so it cannot end up in a log.
struct PlatformCredential {
  std::string playerId;
  std::string displayName;
  std::string authCode;

  bool empty() const { return playerId.empty(); }
};

}  // namespace services
