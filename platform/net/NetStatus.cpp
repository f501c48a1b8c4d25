/*
 * Gives each status a short fixed phrase. The returned views point at string literals, so they
 * stay valid for the whole run.
 */
#include "platform/net/NetStatus.h"

namespace net {

std::string_view ToText(NetStatus status) {
  switch (status) {
    case NetStatus::Ok:
      return "ok";
    case NetStatus::BadAddress:
      return "bad address";
    case NetStatus::ResolveFailed:
      return "name not resolved";
    case NetStatus::Refused:
      return "connection refused";
    case NetStatus::ConnectFailed:
      return "connection failed";
    case NetStatus::Timeout:
      return "timed out";
    case NetStatus::TooLarge:
      return "reply too large";
    case NetStatus::Broken:
      return "connection broken";
    case NetStatus::Busy:
      return "too many name lookups running";
    case NetStatus::Stopped:
      return "stopped";
  }
  // Reached only by a value outside the enumerators; without a default label, a compiler can warn
  // about a missing case.
  return "unknown";
}

}  // namespace net
