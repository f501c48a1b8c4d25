/*
 * Checks how host and port text is parsed, refused and written back, and which hosts count as
 * loopback.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/net/HostPort.h"

namespace {

struct ParseCase {
  const char* text;
  std::optional<net::HostPort> expected;
};

TEST(HostPortTest, ParsesHostsWithAndWithoutPortAndRefusesBadText) {
  // The 13 passed to Parse is the port for text that names none. A bare "::1" is all host, since
  // its colons cannot be told from a port's; an IPv6 host needs brackets to carry a port, as in
  // "[::1]:4013".
  const ParseCase cases[] = {
      {"time.example.org", net::HostPort{"time.example.org", 13}},
      {"time.example.org:10013", net::HostPort{"time.example.org", 10013}},
      {"127.0.0.1:1", net::HostPort{"127.0.0.1", 1}},
      {"127.0.0.1:65535", net::HostPort{"127.0.0.1", 65535}},
      {"::1", net::HostPort{"::1", 13}},
      {"[::1]", net::HostPort{"::1", 13}},
      {"[::1]:4013", net::HostPort{"::1", 4013}},
      {"", std::nullopt},
      {":13", std::nullopt},
      {"host:", std::nullopt},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"host:-1", std::nullopt},
      {"host:+13", std::nullopt},
      {"host:13x", std::nullopt},
      {"ho st", std::nullopt},
      {"host\n", std::nullopt},
      {"[::1", std::nullopt},
      {"[]:13", std::nullopt},
      {"[::1]13", std::nullopt},
      {"a]b", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(net::HostPort::Parse(c.text, 13), c.expected) << '"' << c.text << '"';
  }
}

TEST(HostPortTest, LoopbackHostsAreRecognised) {
  for (const char* host : {"localhost", "LocalHost", "127.0.0.1", "127.1.2.3", "::1"})
    EXPECT_TRUE(net::IsLoopbackHost(host)) << host;
  for (const char* host : {"10.0.0.1", "128.0.0.1", "::2", "localhost.example", "", "time.org"})
    EXPECT_FALSE(net::IsLoopbackHost(host)) << host;
}

TEST(HostPortTest, TextFormBracketsIpv6) {
  EXPECT_EQ((net::HostPort{"::1", 13}).ToText(), "[::1]:13");
  EXPECT_EQ((net::HostPort{"a.b", 80}).ToText(), "a.b:80");
}

}  // namespace
