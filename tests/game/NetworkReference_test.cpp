// The reference run on the real server and database: one player's two devices and
// another player, the server killed and started again in between.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/RankEntry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneNames.h"
#include "scenes/ServerSteps.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ChainRig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::DaytimeNow;

using testing_support::ChainRig;
using testing_support::DeviceDriver;

// A missing panel counts as not shown, so a wait can poll this before the canvas exists. It reads
// the panel's own flag, not activeInHierarchy.
bool Shown(ChainRig& run, const char* canvas, const char* panel) {
  engine::Object* p = run.Panel(canvas, panel);
  return p && p->activeSelf();
}

// The three clients run one after another, each in a block of its own, so one is destroyed before
// the next starts. What passes between them goes through the server's database or the files under
// dir.
TEST(NetworkReference, TwoDevicesOfOnePlayerAndAKilledServerLoseNothing) {
  auto cluster = testing_support::SharedCluster();
  // This check has to stay ahead of the next line, which dereferences cluster.
  QUOMB_NEED_DATABASE(cluster);
  testing_support::TestDatabase database(*cluster);
  testing_support::ServerProcess server(database.conninfo());
  ASSERT_TRUE(server.Start()) << server.log();
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, DaytimeNow()};
  ASSERT_TRUE(time.ok());
  testing_support::TempDir dir;
  testing_support::ChainRigOptions options{time.endpoint()};
  options.backendAddress = server.address();
  // Both chain rigs share this folder while their data folders differ. That is what makes device 1
  // and device 2 the same player: two.auth().uid must equal p although device-2 starts empty.
  options.configFolder = dir / "user-P";
  for (const char* device : {"device-1", "device-2", "user-P"})
    std::filesystem::create_directories(dir / device);
  // Filled in by the first block and kept outside it, because the later blocks compare their
  // accounts and entry ids with it.
  std::string p;

  {  // Device 1 of P: the start-up chain to "Slots", two rank entries, the cloud copy.
    ChainRig one(dir / "device-1", options);
    ASSERT_TRUE(one.BootToSlots()) << one.system->processText->text;
    p = one.auth().uid;
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(one.db().uid, p);
    // An easily recognised amount: device 2 has to show the same number after its restore.
    one.db().coin = 4321;
    one.db().Save();
    DeviceDriver d1(one.runner, one.backend);
    // Slot 0 gets level 20 and combat 500, slot 2 gets level 22 and combat 498, so the two boards
    // list P's entries in opposite orders.
    for (int slot : {0, 2})
      ASSERT_TRUE(
          d1.Set("rank", p + "_" + std::to_string(slot),
                 testing_support::RankEntry(p, 20 + slot, 100, 500 - slot, "03/07/2025 23:05:09"))
              .succeeded());
    ASSERT_TRUE(scenes::RequestCloudUpload(one.world()));
    // The upload finishes over later steps. Leaving the block before the panel shows would destroy
    // the rig with the copy perhaps not yet stored, and the count below expects it.
    ASSERT_TRUE(one.StepUntil([&] { return Shown(one, "CloudPanels", "saveCompletedPanel"); }));
  }
  ASSERT_EQ(database.Count("SELECT count(*) FROM documents WHERE collection = 'cloud'"), 1);

  // The kill comes after the writes were acknowledged. options still holds the address read before
  // it, so device 2 relies on the restarted server answering there.
  server.Kill();
  ASSERT_TRUE(server.Start()) << server.log();

  {  // Device 1 again: its session file alone, renewed, opens the account.
    engine::HeadlessRunner runner;
    // The session path is the one in device 1's data folder, and no sign-in is called here, so
    // CurrentUser can come from nothing but that file.
    DeviceDriver again(runner, std::make_shared<services::NetworkBackend>(
                                   runner.world().dispatcher(),
                                   services::NetworkBackendOptions{
                                       server.address(), "", dir / "device-1" / "session.json"}));
    ASSERT_TRUE(again.backend().CurrentUser());
    EXPECT_EQ(again.backend().CurrentUser()->uid, p);
    auto entry = again.Get("rank", p + "_2");
    ASSERT_TRUE(entry.succeeded()) << entry.error;
    EXPECT_TRUE(entry.value.exists);
  }
  {  // Player B's boards list P's entries in order.
    engine::HeadlessRunner runner;
    DeviceDriver b(runner, std::make_shared<services::NetworkBackend>(
                               runner.world().dispatcher(),
                               services::NetworkBackendOptions{server.address(), "",
                                                               dir / "device-B" / "session.json"}));
    std::string uidB = b.Player("B");
    // Level 21 lies between P's 22 and 20, and combat 499 between P's 500 and 498, so B must land
    // in the middle of either board.
    ASSERT_TRUE(b.Set("rank", uidB + "_0",
                      testing_support::RankEntry(uidB, 21, 0, 499, "03/07/2025 23:05:09"))
                    .succeeded());
    auto level = b.Query("rank", services::BoardOrder(services::RankBoard::Level), 20);
    ASSERT_TRUE(level.succeeded()) << level.error;
    ASSERT_EQ(level.value.size(), 3u);
    EXPECT_EQ(level.value[0].id, p + "_2");
    EXPECT_EQ(level.value[1].id, uidB + "_0");
    EXPECT_EQ(level.value[2].id, p + "_0");
    // The limit of 2 is smaller than the three entries stored: 500 and 499 are returned, and P's
    // slot 2 with 498 is cut off.
    auto combat = b.Query("rank", services::BoardOrder(services::RankBoard::Combat), 2);
    ASSERT_EQ(combat.value.size(), 2u);
    EXPECT_EQ(combat.value[0].id, p + "_0");
    EXPECT_EQ(combat.value[1].id, uidB + "_0");
  }
  {  // Device 2 of P (the same profile): restores the copy, which goes from the cloud.
    ChainRig two(dir / "device-2", options);
    ASSERT_TRUE(two.Boot());
    // The chain asks its questions at different steps, so the condition answers them on each poll
    // until the restore's panel appears.
    ASSERT_TRUE(two.StepUntil([&] {
      two.AnswerChain();
      return Shown(two, "CloudPanels", "loadCompletedPanel");
    })) << two.system->processText->text;
    EXPECT_EQ(two.auth().uid, p) << "the same player";
    EXPECT_EQ(two.db().coin, 4321) << "the copy is the save";
    ChainRig::Click(two.Panel("CloudPanels", "loadCompletedPanel"), "OK");
    ASSERT_TRUE(two.StepUntil([&] { return two.AnswerQuestions(); }));
  }
  // Every acknowledged write is in the database.
  EXPECT_EQ(database.Count("SELECT count(*) FROM documents WHERE collection = 'cloud'"), 0);
  // P's two slots and B's one.
  EXPECT_EQ(database.Count("SELECT count(*) FROM rank_entries"), 3);
  // P counts once in spite of two devices and a restart; B is the second account.
  EXPECT_EQ(database.Count("SELECT count(*) FROM accounts"), 2);
  EXPECT_GE(database.Count("SELECT count(*) FROM analytics_events WHERE name = 'login'"), 2);
}

}  // namespace
