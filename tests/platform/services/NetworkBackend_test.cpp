// The network backend's client against servers that misbehave: each call faults with
// a clear reason within its deadline, and nothing is tried again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/BackendAddress.h"
#include "platform/services/NetworkBackend.h"
#include "tests/support/BackendDriver.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LoopbackServer;

// Builds a complete reply around a body. Content-Length is taken from the body's size in bytes, so
// a body that is cut-off JSON still arrives as a complete HTTP message and fails only when it is
// parsed. Http("", 500) gives a status of 500 with a length of 0.
std::string Http(const std::string& body, int status = 200) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(NetworkBackendTest, AMisbehavingServerGivesAFaultWithItsReason) {
  struct Case {
    const char* what;
    LoopbackServer::Mode mode;
    std::string reply;
    // A part of the expected error text. An empty string is found in every text, so that row only
    // asks for a fault, whatever its wording.
    const char* fault;
    int connections;  // calls that reached the server: one, never a retry
  } cases[] = {
      {"a server that never answers", LoopbackServer::Mode::Silent, "", "did not answer in time",
       1},
      {"a reply that is not a document", LoopbackServer::Mode::Reply, Http("{\"exists\":"),
       "not a document", 1},
      {"an error reply", LoopbackServer::Mode::Reply,
       Http(R"({"error":"unavailable","message":"the database cannot be reached"})", 503),
       "the database cannot be reached", 1},
      {"an error reply without a body", LoopbackServer::Mode::Reply, Http("", 500), "HTTP 500", 1},
      {"a connection closed at once", LoopbackServer::Mode::Empty, "", "", 1},
  };
  // Server, runner, folder and backend are made anew for each row, so the connection count belongs
  // to that row's single call.
  for (const auto& c : cases) {
    LoopbackServer server(c.mode, c.reply);
    ASSERT_TRUE(server.ok());
    engine::HeadlessRunner runner;
    testing_support::TempDir dir;
    services::NetworkBackendOptions options{"http://" + server.endpoint(), "", dir / "s.json"};
    // The silent server never ends the call, so this deadline does. It is short to keep the test
    // quick.
    options.callTimeout = std::chrono::milliseconds(300);
    services::NetworkBackend backend(runner.world().dispatcher(), options);
    auto r = testing_support::Await<services::DocumentSnapshot>(
        runner, [&](auto done) { backend.GetDocument("version", "version", done); });
    EXPECT_EQ(r.status, services::TaskStatus::Faulted) << c.what;
    // A server's own message is reported when the error reply carries one, as with the 503.
    // Without a body the status has to serve, giving "HTTP 500".
    EXPECT_NE(r.error.find(c.fault), std::string::npos) << c.what << ": " << r.error;
    EXPECT_EQ(server.connections(), c.connections) << c.what;
  }
}

TEST(NetworkBackendTest, NoServerAtTheAddressIsAFaultAtOnce) {
  uint16_t port;
  {
    // Opening a server and destroying it yields a port number on which nothing listens any more.
    // The port is declared outside the block because it is used after the server has gone.
    LoopbackServer gone(LoopbackServer::Mode::Empty);
    port = gone.port();
  }
  engine::HeadlessRunner runner;
  testing_support::TempDir dir;
  services::NetworkBackend backend(
      runner.world().dispatcher(),
      {"http://127.0.0.1:" + std::to_string(port), "", dir / "s.json"});
  auto r = testing_support::Await<services::User>(
      runner, [&](auto done) { backend.SignInAnonymously(done); });
  EXPECT_EQ(r.error, "the backend cannot be reached");
  // A sign-in that fails must not leave a user behind.
  EXPECT_FALSE(backend.CurrentUser());
}

TEST(NetworkBackendTest, PlainHttpGoesOnlyToThisMachine) {
  // Plain http is accepted for the loopback addresses and localhost, with or without a port, and
  // https for other hosts too. A path, a user name, another scheme or an empty address is refused,
  // even where the host would do.
  struct Case {
    const char* address;
    bool ok;
  } cases[] = {
      {"http://127.0.0.1:8765", true},
      {"http://[::1]:8765", true},
      {"http://localhost", true},
      {"https://backend.example.org", true},
      {"http://backend.example.org", false},
      {"http://10.0.0.2:8765", false},
      {"ftp://127.0.0.1", false},
      {"https://host/path", false},
      {"https://user@host", false},
      {"", false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(services::BackendAddress::Parse(c.address, &why).has_value(), c.ok)
        << c.address << ": " << why;
  }
  engine::HeadlessRunner runner;
  testing_support::TempDir dir;
  // Constructing a backend with a refused address does not throw. The refusal shows when
  // CreateDefaultApp returns false, and openError then holds the reason.
  services::NetworkBackend refused(runner.world().dispatcher(),
                                   {"http://backend.example.org", "", dir / "s.json"});
  EXPECT_FALSE(refused.CreateDefaultApp());
  EXPECT_NE(refused.openError().find("only on this machine"), std::string::npos);
}

}  // namespace
