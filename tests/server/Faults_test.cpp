// The server or PostgreSQL killed amid writes: no write the client was told of is
// lost, the calls in between fault, and both come back by themselves.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/NetworkBackend.h"
#include "tests/support/BackendWorlds.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::DeviceDriver;
using testing_support::ServerProcess;

// Players writing their cloud copy, each write counting up; what each was told of.
struct Writers {
  Writers(engine::HeadlessRunner& runner, const testing_support::TempDir& dir,
          const std::string& address, int count) {
    for (int i = 0; i < count; ++i) {
      auto backend = std::make_shared<services::NetworkBackend>(
          runner.world().dispatcher(),
          services::NetworkBackendOptions{address, "", dir / ("p" + std::to_string(i)) / "s.json"});
      devices.push_back(std::make_unique<DeviceDriver>(runner, backend));
      uids.push_back(devices.back()->Player("player-" + std::to_string(i)));
      acknowledged.push_back(0);
      tried.push_back(0);
    }
  }
  // One write of every player; true when every one was acknowledged.
  bool Round() {
    bool all = true;
    for (size_t i = 0; i < devices.size(); ++i) {
      int n = ++tried[i];
      auto r = devices[i]->Set("cloud", uids[i], {{"n", n}, {"pad", std::string(2000, 'x')}});
      if (r.succeeded())
        acknowledged[i] = n;
      else
        all = false, faults.push_back(r.error);
    }
    return all;
  }
  // Every acknowledged write is there: the stored count is the last acknowledged one,
  // or a later one whose answer never came.
  void ExpectNoneLost(testing_support::TestDatabase& database) {
    for (size_t i = 0; i < uids.size(); ++i) {
      auto r = database.Query("SELECT body FROM documents WHERE collection = 'cloud' AND id = '" +
                              uids[i] + "'");
      ASSERT_EQ(r.size(), 1u) << uids[i];
      std::string body = r[0][0].as<std::string>();
      int stored = std::stoi(body.substr(body.find("\"n\":") + 4));
      EXPECT_GE(stored, acknowledged[i]) << "player " << i << " lost an acknowledged write";
      EXPECT_LE(stored, tried[i]);
    }
  }

  std::vector<std::unique_ptr<DeviceDriver>> devices;
  std::vector<std::string> uids;
  std::vector<int> acknowledged, tried;
  std::vector<std::string> faults;
};

template <class Kill>
void KillAmidWrites(Writers& writers, Kill kill) {
  std::atomic<bool> killed{false};
  std::thread killer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kill();
    killed = true;
  });
  for (int round = 0; round < 2000 && !(killed && !writers.faults.empty()); ++round)
    writers.Round();
  killer.join();
  // A call cut off by the kill breaks off; the calls after it find nobody there.
  writers.Round();
}

// A server over a database of its own in the cluster, and four players writing.
struct Writing {
  explicit Writing(const std::string& cluster) : database(cluster), server(database.conninfo()) {
    started = server.Start();
    if (started) writers = std::make_unique<Writers>(runner, dir, server.address(), 4);
  }
  testing_support::TestDatabase database;
  ServerProcess server;
  engine::HeadlessRunner runner;
  testing_support::TempDir dir;
  bool started = false;
  std::unique_ptr<Writers> writers;
};

TEST(NetworkFaults, TheServerKilledAmidWritesLosesNoAcknowledgedWrite) {
  auto cluster = testing_support::SharedCluster();
  QUOMB_NEED_DATABASE(cluster);
  Writing w(*cluster);
  ASSERT_TRUE(w.started) << w.server.log();
  ASSERT_TRUE(w.writers->Round());
  KillAmidWrites(*w.writers, [&] { w.server.Kill(); });
  ASSERT_FALSE(w.writers->faults.empty());
  EXPECT_EQ(w.writers->faults.back(), "the backend cannot be reached");
  w.writers->ExpectNoneLost(w.database);
  ASSERT_TRUE(w.server.Start()) << w.server.log();
  EXPECT_TRUE(w.writers->Round()) << "the same sessions go on once it is back";
  w.writers->ExpectNoneLost(w.database);
}

TEST(NetworkFaults, PostgreSqlKilledAmidWritesLosesNothingAndTheServerReconnects) {
  if (!testing_support::SharedCluster() && !testing_support::RunningInCi())
    GTEST_SKIP() << "PostgreSQL tests run with QUOMB_TEST_DATABASE (bash scripts/test.sh)";
  testing_support::PrivateCluster cluster;
  Writing w(cluster.conninfo());
  ASSERT_TRUE(w.started) << w.server.log();
  ASSERT_TRUE(w.writers->Round());
  KillAmidWrites(*w.writers, [&] { cluster.Kill(); });
  ASSERT_FALSE(w.writers->faults.empty());
  EXPECT_EQ(w.writers->faults.back(), "the database cannot be reached; try again shortly");
  EXPECT_TRUE(w.server.running());
  cluster.Start();
  w.writers->ExpectNoneLost(w.database);
  EXPECT_TRUE(w.writers->Round()) << "the server reconnects by itself";
  w.writers->ExpectNoneLost(w.database);
}

}  // namespace
