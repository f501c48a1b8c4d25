// The operators' tool on the server's database: what it writes, players read.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/NetworkBackend.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

// The tool writes straight to the database while the player reads over the network, so each check
// on the player's side shows that the running server serves what the tool wrote without a restart.
TEST(AdminTool, BansAndTheVersionGoIntoTheServersDatabase) {
  auto cluster = testing_support::SharedCluster();
  QUOMB_NEED_DATABASE(cluster);
  testing_support::TestDatabase database(*cluster);
  testing_support::ServerProcess server(database.conninfo());
  ASSERT_TRUE(server.Start()) << server.log();
  engine::HeadlessRunner runner;
  testing_support::TempDir dir;
  testing_support::DeviceDriver player(
      runner, std::make_shared<services::NetworkBackend>(
                  runner.world().dispatcher(),
                  services::NetworkBackendOptions{server.address(), "", dir / "session.json"}));
  std::string uid = player.Player("p");
  // Runs the tool as a separate process on the database the server uses. The result is its exit
  // status, and its output goes to `out`, which the failure messages print.
  auto admin = [&](std::vector<std::string> command, std::string* out) {
    std::vector<std::string> argv = {QUOMB_ADMIN_PROGRAM, "--database", database.conninfo()};
    argv.insert(argv.end(), command.begin(), command.end());
    return testing_support::RunProgram(argv, out);
  };
  std::string out;
  ASSERT_EQ(admin({"ban", uid, "cheat"}, &out), 0) << out;
  ASSERT_EQ(admin({"version", "1.2.0"}, &out), 0) << out;
  // Read through the player's own signed-in device and not by SQL, so the entry must also be one
  // that a client may read.
  auto ban = player.Get("banned", uid);
  ASSERT_TRUE(ban.value.exists) << ban.error;
  EXPECT_EQ(ban.value.fields.Find("reason")->ToText(), "cheat");
  EXPECT_EQ(player.Get("version", "version").value.fields.Find("version_google")->ToText(),
            "1.2.0");
  ASSERT_EQ(admin({"accounts"}, &out), 0) << out;
  EXPECT_NE(out.find(uid), std::string::npos) << out;
  // The level is text here, and the tool must answer with exit status 1 instead of storing it.
  EXPECT_EQ(admin({"set", "rank", uid + "_0", "{\"level\": \"text\"}"}, &out), 1)
      << "a rank entry keeps its shape past the rules too";
}

}  // namespace
