#pragma once

#include <sys/socket.h>

#include <string>

namespace net {

// One socket address, IPv4 or IPv6, with its port.
struct Address {
  sockaddr_storage storage{};
  socklen_t length = 0;

  int family() const { return storage.ss_family; }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
  std::string ToText() const;
};

}  // namespace net
