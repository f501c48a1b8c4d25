// The start-up reads and the cloud upload while the server is down: each shows its
// panel and no step passes; once the server is back, trying again goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "online/Online_Auth.h"
#include "online/Online_BannedCheck.h"
#include "online/Online_EventCheck.h"
#include "online/Online_VersionCheck.h"
#include "platform/services/NetworkBackend.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Text.h"
#include "tests/online/CloudFixture.h"
#include "tests/online/OnlineFixture.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThreadedSteps.h"

namespace {

// A signed-in device of the network backend, and its server.
struct Network {
  // Returns early and leaves uid empty when there is no database cluster or the server does not
  // start, which is why the tests assert uid before going on. Signing in needs a running server,
  // so it happens here, before a test kills it.
  explicit Network(engine::HeadlessRunner& runner) : runner(runner) {
    auto cluster = testing_support::SharedCluster();
    if (!cluster) return;
    database = std::make_unique<testing_support::TestDatabase>(*cluster);
    server = std::make_unique<testing_support::ServerProcess>(database->conninfo());
    if (!server->Start()) return;
    backend = std::make_shared<services::NetworkBackend>(
        runner.world().dispatcher(),
        services::NetworkBackendOptions{server->address(), "", dir / "session.json"});
    uid = testing_support::DeviceDriver(runner, backend).Player("player");
  }
  engine::HeadlessRunner& runner;
  // Members are destroyed in reverse order, so the server process goes before the database it is
  // connected to, and the folder with the backend's session file goes after both.
  testing_support::TempDir dir;
  std::unique_ptr<testing_support::TestDatabase> database;
  std::unique_ptr<testing_support::ServerProcess> server;
  std::shared_ptr<services::NetworkBackend> backend;
  std::string uid;
};

class NetworkFaultsTest : public testing_support::OnlineFixture {};

TEST_F(NetworkFaultsTest, TheStartupReadsShowTheirRetryPanelsUntilTheServerIsBack) {
  QUOMB_NEED_DATABASE(testing_support::SharedCluster());
  Network net(runner);
  ASSERT_FALSE(net.uid.empty());
  auto* auth =
      world().CreateObject("online_Auth", &system->object())->AddComponent<online::Online_Auth>();
  auth->uid = net.uid;
  system->object().AddComponent<core::GameManager>();
  // Killed after the sign-in and before the steps are created, so that their first reads already
  // find no server.
  net.server->Kill();

  auto* banned = world().CreateObject("banned")->AddComponent<online::Online_BannedCheck>();
  banned->backend = net.backend;
  banned->bannedPanel = Panel("bannedPanel");
  banned->retryPanel = Panel("bannedRetry");
  banned->bannedText = world().CreateObject("t1")->AddComponent<ui::Text>()->ref<ui::Text>();
  banned->uidText = world().CreateObject("t2")->AddComponent<ui::Text>()->ref<ui::Text>();
  auto* version = world().CreateObject("version")->AddComponent<online::Online_VersionCheck>();
  version->backend = net.backend;
  version->device = device;
  version->appVersion = "1.0.0";
  version->updatePanel = Panel("updatePanel");
  version->retryPanel = Panel("versionRetry");
  auto* event = world().CreateObject("event")->AddComponent<online::Online_EventCheck>();
  event->backend = net.backend;
  event->retryPanel = Panel("eventRetry");
  // The replies depend on work in other threads, so the number of frames is not known; this steps
  // until the condition holds instead of counting.
  ASSERT_TRUE(testing_support::StepWhileThreadsWork(runner, [&] {
    return Shown(banned->retryPanel) && Shown(version->retryPanel) && Shown(event->retryPanel);
  }));
  EXPECT_FALSE(system->sw_online_BannedCheck || system->sw_online_VersionCheck ||
               system->sw_online_EventCheck);
  EXPECT_FALSE(Shown(banned->bannedPanel)) << "a failed read is no ban";

  // The backend was given the server's address once, so the restarted server has to answer at the
  // same one for the retries to get through.
  ASSERT_TRUE(net.server->Start()) << net.server->log();
  banned->Retry();
  version->Retry();
  event->Retry();
  EXPECT_TRUE(testing_support::StepWhileThreadsWork(runner, [&] {
    return system->sw_online_BannedCheck && system->sw_online_VersionCheck &&
           system->sw_online_EventCheck;
  }));
}

TEST(NetworkFaults, AnUploadWhileTheServerIsDownShowsItsFaultAndKeepsTheSave) {
  QUOMB_NEED_DATABASE(testing_support::SharedCluster());
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  // The account is not known yet: Network needs this run's runner and gets the uid by signing in.
  // The run therefore starts signed out, and its uid and backend are set below.
  testing_support::CloudRun run(prefs, "");
  Network net(run.runner);
  ASSERT_FALSE(net.uid.empty());
  run.auth->uid = net.uid;
  run.cloud->backend = net.backend;
  run.db->uid = net.uid;
  run.db->coin = 77;
  // Written to the preferences before the upload, so that the check after the failure has a save
  // to find.
  run.db->Save();
  net.server->Kill();
  // True means only that the upload has begun, as it does here with the server down; a panel shows
  // how it ended.
  ASSERT_TRUE(run.cloud->DataSave());
  ASSERT_TRUE(testing_support::StepWhileThreadsWork(
      run.runner, [&] { return testing_support::CloudRun::Shown(run.cloud->saveFaultedPanel); }));
  // CloudRun hands this flag to Database, so it must be off again once the upload has failed.
  EXPECT_FALSE(run.cloud->dontSave);
  EXPECT_TRUE(prefs->HasKey("data")) << "the save stays on this device";

  ASSERT_TRUE(net.server->Start()) << net.server->log();
  ASSERT_TRUE(run.cloud->DataSave());
  EXPECT_TRUE(testing_support::StepWhileThreadsWork(
      run.runner, [&] { return testing_support::CloudRun::Shown(run.cloud->saveCompletedPanel); }));
  // Counts rows in the database itself, past the backend: the failed upload left none, and the
  // second one wrote a single document.
  EXPECT_EQ(net.database->Count("SELECT count(*) FROM documents WHERE collection = 'cloud'"), 1);
}

}  // namespace
