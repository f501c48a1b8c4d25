#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "tests/support/ChainRig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

// The daytime line of the current UTC time, as a public time server sends it.
std::string DaytimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char line[64];
  std::strftime(line, sizeof line, "60741 %y-%m-%d %H:%M:%S 00 0 0 0.0 UTC(NIST) *\r\n", &tm);
  return line;
}

// The app's assembly over one data folder, against a time server on loopback.
struct ChainRun : testing_support::ChainRig {
  ChainRun(const std::filesystem::path& folder, const std::string& timeServer)
      : ChainRig(folder, {timeServer}) {}
};

TEST(StartupChainTest, AFreshDataFolderBootsToSlotsAndTheSecondRunFindsTheSameAccountAndSave) {
  testing_support::TempDir dir;
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, DaytimeNow()};
  ASSERT_TRUE(time.ok());
  std::string account;
  {
    ChainRun run(dir.path(), time.endpoint());
    ASSERT_TRUE(run.BootToSlots()) << run.system->processText->text;
    account = run.auth().uid;
    EXPECT_FALSE(account.empty());
    EXPECT_EQ(run.db().uid, account) << "the new save belongs to the signed-in account";
    ASSERT_EQ(run.db().achieve.size(), 1u);
    EXPECT_EQ(run.db().purchase.size(), 1u);
    EXPECT_TRUE(run.prefs->HasKey("data"));
    auto* clock = run.system->object().FindChild("TimeCheck")->GetComponent<core::TimeCheck>();
    EXPECT_TRUE(clock->connect) << "the hourly work starts with the end of the chain";
    EXPECT_EQ(run.runner.world().time().timeScale, 1.0f) << "online, clock right";
    run.db().coin = 1234;
    run.db().Save();
  }
  ChainRun again(dir.path(), time.endpoint());
  ASSERT_TRUE(again.BootToSlots()) << again.system->processText->text;
  EXPECT_EQ(again.auth().uid, account);
  EXPECT_EQ(again.db().uid, account);
  EXPECT_EQ(again.db().coin, 1234) << "the same save";
  EXPECT_EQ(again.db().achieve.size(), 1u) << "seeded once";
}

}  // namespace
