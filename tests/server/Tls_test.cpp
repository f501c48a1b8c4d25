// The server with a certificate and key serves HTTPS; the client trusts the
// authorities of backendCaFile, and no others than the system's without it.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/NetworkBackend.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

// Two clients call the same server and differ only in the authority they are given, so the
// difference in outcome comes from that setting alone.
TEST(ServerTls, AClientTrustsTheServerOnlyThroughTheAuthorityItIsGiven) {
  auto cluster = testing_support::SharedCluster();
  QUOMB_NEED_DATABASE(cluster);
  testing_support::TempDir dir;
  std::string out;
  ASSERT_EQ(testing_support::RunProgram(
                {"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                 "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                 (dir / "key.pem").string(), "-out", (dir / "cert.pem").string()},
                &out),
            0)
      << out;
  testing_support::TestDatabase database(*cluster);
  testing_support::ServerProcess server(
      database.conninfo(),
      {"--certificate", (dir / "cert.pem").string(), "--key", (dir / "key.pem").string()});
  ASSERT_TRUE(server.Start()) << server.log();
  std::string address = "https://127.0.0.1:" + std::to_string(server.port());
  engine::HeadlessRunner runner;
  // Each name gets its own session file, so the second client cannot lean on the first one's
  // sign-in.
  auto device = [&](const std::string& ca, const std::string& name) {
    return testing_support::DeviceDriver(
        runner, std::make_shared<services::NetworkBackend>(
                    runner.world().dispatcher(),
                    services::NetworkBackendOptions{address, ca, dir / name / "s.json"}));
  };
  auto trusting = device((dir / "cert.pem").string(), "a");
  auto signedIn = trusting.SignIn("p");
  EXPECT_TRUE(signedIn.succeeded()) << signedIn.error;
  // An empty CA setting leaves only the system's authorities, which do not include the certificate
  // made above.
  auto doubting = device("", "b");
  EXPECT_EQ(doubting.SignIn("p").error, "the backend's certificate cannot be trusted");
}

}  // namespace
