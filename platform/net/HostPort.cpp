/*
 * Splits text into a host and a port, writes the pair back as text, and recognises loopback hosts.
 * Parsing tries the bracketed form first, then a single colon, and takes the rest as a host alone
 * with the default port. The host itself is not checked to be a valid name or address.
 */
#include "platform/net/HostPort.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Format.h"

namespace net {
namespace {

std::optional<uint16_t> ParsePort(std::string_view text) {
  // Signs are refused before ParseInt32 sees them, so "+80" fails here. The range check below
  // refuses 0 and 65536, which keeps the narrowing cast lossless.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  auto value = engine::ParseInt32(text);
  if (!value || *value < 1 || *value > 65535) return std::nullopt;
  return static_cast<uint16_t>(*value);
}

bool HasBlank(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); });
}

}  // namespace

std::optional<HostPort> HostPort::Parse(std::string_view text, uint16_t defaultPort) {
  if (text.empty() || HasBlank(text)) return std::nullopt;
  HostPort out{std::string(), defaultPort};
  if (text.front() == '[') {
    size_t close = text.find(']');
    // A bracket at index 1 means "[]", an empty host.
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    out.host = std::string(text.substr(1, close - 1));
    std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      auto port = ParsePort(rest.substr(1));
      if (!port) return std::nullopt;
      out.port = *port;
    }
    return out;
  }
  size_t colon = text.find(':');
  // Only a single colon splits off a port: "a:80" gives a and 80, while "::1" falls through as a
  // bare address.
  if (colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
    auto port = ParsePort(text.substr(colon + 1));
    if (!port || colon == 0) return std::nullopt;
    out.host = std::string(text.substr(0, colon));
    out.port = *port;
    return out;
  }
  // No colon, or several: a plain host name or a bare IPv6 address.
  if (text.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  out.host = std::string(text);
  return out;
}

std::string HostPort::ToText() const {
  std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return shown + ":" + engine::FormatInt(port);
}

bool IsLoopbackHost(std::string_view host) {
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "localhost" || lower == "localhost.") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, lower.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

}  // namespace net
