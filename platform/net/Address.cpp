/*
 * Turns a stored socket address into address-and-port text, with the family choosing which
 * sockaddr layout is read.
 */
#include "platform/net/Address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include "platform/engine/Format.h"

namespace net {

std::string Address::ToText() const {
  char text[INET6_ADDRSTRLEN] = {};
  if (family() == AF_INET) {
    auto* v4 = reinterpret_cast<const sockaddr_in*>(&storage);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    return std::string(text) + ":" + engine::FormatInt(ntohs(v4->sin_port));
  }
  // IPv6 text has colons of its own, so brackets keep the port apart: ::1 with port 80 gives
  // [::1]:80.
  if (family() == AF_INET6) {
    auto* v6 = reinterpret_cast<const sockaddr_in6*>(&storage);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    return "[" + std::string(text) + "]:" + engine::FormatInt(ntohs(v6->sin6_port));
  }
  return "?";
}

}  // namespace net
