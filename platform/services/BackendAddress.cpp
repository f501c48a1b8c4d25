/*
 * Turns address text into a scheme, host and port and back, refusing plain http to a host that is
 * not loopback. Parse takes off the scheme, then a trailing slash, and leaves the rest to the host
 * and port parser. Each refusal writes its reason through why, which must not be null.
 */
#include "platform/services/BackendAddress.h"

namespace services {

std::optional<BackendAddress> BackendAddress::Parse(std::string_view text, std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<BackendAddress> {
    *why = std::string("backendAddress ") + reason;
    return std::nullopt;
  };
  BackendAddress a;
  std::string_view rest;
  if (text.rfind("https://", 0) == 0) {
    a.tls = true;
    rest = text.substr(8);
  } else if (text.rfind("http://", 0) == 0) {
    rest = text.substr(7);
  } else {
    return refuse("must start with https:// (or http:// on this machine)");
  }
  // Only one slash goes: "host//" becomes "host/" and is refused below.
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  if (rest.find_first_of("/?#@") != std::string_view::npos)
    return refuse("is a scheme, a host and a port, nothing more");
  auto host = net::HostPort::Parse(rest, a.tls ? 443 : 80);
  if (!host) return refuse("has no usable host and port");
  a.host = *host;
  if (!a.tls && !net::IsLoopbackHost(a.host.host))
    return refuse("may use plain http:// only on this machine (127.0.0.1, ::1, localhost)");
  return a;
}

std::string BackendAddress::ToText() const {
  return (tls ? "https://" : "http://") + host.ToText();
}

}  // namespace services
