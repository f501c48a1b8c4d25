// Sessions on the server: an access token for an hour (here a second), a renewal
// token that replaces both, kept only as hashes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/NetworkBackend.h"
#include "tests/support/BackendDriver.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::DeviceDriver;
using testing_support::ServerProcess;
using testing_support::TestDatabase;

// Every test gets a fresh database and a server whose access tokens last one second, so a sleep of
// 1.5 seconds is enough to outlive one.
class SessionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto cluster = testing_support::SharedCluster();
    QUOMB_NEED_DATABASE(cluster);
    database = std::make_unique<TestDatabase>(*cluster);
    server = std::make_unique<ServerProcess>(database->conninfo(),
                                             std::vector<std::string>{"--access-lifetime", "1"});
    ASSERT_TRUE(server->Start()) << server->log();
  }
  // The name picks the session file. Two backends made with one name act as two runs of the same
  // device, and different names as different devices.
  std::shared_ptr<services::NetworkBackend> Device(const std::string& name) {
    return std::make_shared<services::NetworkBackend>(
        runner.world().dispatcher(),
        services::NetworkBackendOptions{server->address(), "", dir / name / "session.json"});
  }
  // A raw call: the status and the reply as JSON.
  std::pair<int, nlohmann::json> Post(const std::string& path, const nlohmann::json& body) {
    httplib::Client client(server->address());
    auto r = client.Post(path, body.dump(), "application/json");
    // Status 0 stands for no reply at all; it matches none of the HTTP statuses the tests expect.
    if (!r) return {0, {}};
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  // Returns the bare status, 0 without a reply. The document read need not exist, so callers tell
  // a live token from a dead one only by whether the answer is 401.
  int Read(const std::string& access) {
    httplib::Client client(server->address());
    auto r = client.Get("/v1/documents/version/version", {{"Authorization", "Bearer " + access}});
    return r ? r->status : 0;
  }

  engine::HeadlessRunner runner;
  testing_support::TempDir dir;
  std::unique_ptr<TestDatabase> database;
  std::unique_ptr<ServerProcess> server;
};

TEST_F(SessionsTest, AnExpiredAccessTokenIsRenewedOnceAndTheCallGoesThrough) {
  DeviceDriver phone(runner, Device("phone"));
  std::string uid = phone.Player("p");
  ASSERT_FALSE(uid.empty());
  // Outlasts the one-second token, so the write below can succeed only if the client renews the
  // session on its own.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  auto r = phone.Set("cloud", uid, {{"coin", 3}});
  EXPECT_TRUE(r.succeeded()) << r.error;
  // This second backend shares nothing with the first but the session file, which must therefore
  // hold the renewed tokens and not the ones of the sign-in.
  DeviceDriver nextRun(runner, Device("phone"));
  EXPECT_TRUE(nextRun.Get("cloud", uid).succeeded()) << "a new run renews from the file alone";
  // Renewing changes the existing session in place; a second row would mean that a renewal or the
  // new run had opened another.
  EXPECT_EQ(database->Count("SELECT count(*) FROM sessions"), 1);
}

TEST_F(SessionsTest, ARenewalReplacesBothTokensAndALostReplyMayBeAskedForAgain) {
  auto [status, first] = Post("/v1/sign-in/anonymous", nlohmann::json::object());
  ASSERT_EQ(status, 200);
  // Kept for the whole test: r1 is offered three times, and a1 must stop working at the first
  // renewal.
  std::string r1 = first["renewal"], a1 = first["access"];
  EXPECT_EQ(r1.size(), 64u) << "256 random bits";
  auto [lostStatus, lost] = Post("/v1/session/renew", {{"renewal", r1}});
  ASSERT_EQ(lostStatus, 200);
  EXPECT_EQ(Read(a1), 401) << "the old access token is replaced";
  // The reply carrying the second pair never arrived: the first renewal token may
  // ask again while that pair is unused.
  auto [againStatus, again] = Post("/v1/session/renew", {{"renewal", r1}});
  ASSERT_EQ(againStatus, 200);
  EXPECT_EQ(Read(lost["access"]), 401);
  // The order matters: this read is the first use of the new pair, and it is what shuts out r1
  // below. Until then r1 could still have asked for another pair.
  EXPECT_NE(Read(again["access"]), 401);
  // Used now: neither earlier renewal token renews any more.
  EXPECT_EQ(Post("/v1/session/renew", {{"renewal", r1}}).first, 401);
  EXPECT_EQ(Post("/v1/session/renew", {{"renewal", lost["renewal"]}}).first, 401);
  // The newest renewal token still works after the two refusals, so a stale token is turned away
  // without ending the session.
  EXPECT_EQ(Post("/v1/session/renew", {{"renewal", again["renewal"]}}).first, 200);
}

// Covers three kinds of credential that must open nothing: tokens never issued, an access token
// past its second, and a session file holding only an account id.
TEST_F(SessionsTest, AForgedOrExpiredSessionIsRefusedAndAnOldFormFileOpensNothing) {
  auto [status, session] = Post("/v1/sign-in/anonymous", nlohmann::json::object());
  ASSERT_EQ(status, 200);
  EXPECT_EQ(Read(std::string(64, '0')), 401) << "forged";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(Read(session["access"]), 401) << "expired";
  EXPECT_EQ(Post("/v1/session/renew", {{"renewal", std::string(64, '0')}}).first, 401);
  // A bare account id, the embedded backend's file of old, is no session here.
  std::filesystem::create_directories(dir / "old");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the backend below reads it. The folder has to exist first, as a stream creates none.
  std::ofstream(dir / "old" / "session.json") << nlohmann::json{{"uid", session["uid"]}}.dump();
  EXPECT_FALSE(Device("old")->CurrentUser());
}

}  // namespace
