#pragma once

#include <string_view>

namespace net {

// How a network exchange ended. Everything but Ok is a failure the caller counts.
enum class NetStatus {
  Ok,
  BadAddress,     // the host text could not be read
  ResolveFailed,  // the name has no address
  Refused,        // nothing listens on that port
  ConnectFailed,  // unreachable, reset, or any other connect error
  Timeout,        // a deadline passed
  TooLarge,       // the reply passed its size cap
  Broken,         // the connection broke while reading
  Busy,           // too many name lookups still running
  Stopped,        // the caller asked to stop
};

std::string_view ToText(NetStatus status);

}  // namespace net
