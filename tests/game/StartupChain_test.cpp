#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/ServerSteps.h"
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

// The sign-in screen's answer, and what else the chain asks on the way to "Slots":
// consent, guest play when the profile is declined, the restore's completion.
struct Answers {
  bool signIn = true;
  bool asked = false;  // the sign-in screen was shown
};

bool AnswerUntilSlots(testing_support::ChainRig& run, Answers& answers) {
  if (!run.Boot()) return false;
  if (!run.StepUntil([&] { return run.system->startButton->activeSelf(); })) return false;
  run.system->StartButton();
  return run.StepUntil([&] {
    if (engine::Object* legal = run.Panel("OnlinePanels", "legalPanel");
        legal && legal->activeSelf())
      run.Click(legal, "Agree");
    if (engine::Object* shown = run.screen->screen().Get()) {
      answers.asked = true;
      shown->FindChild("Panel")
          ->FindChild(answers.signIn ? "SignIn" : "Cancel")
          ->GetComponent<ui::Button>()
          ->Click();
    }
    if (engine::Object* guest = run.Panel("OnlinePanels", "guestPanel");
        guest && guest->activeSelf())
      run.Click(guest, "Play as a guest");
    if (engine::Object* done = run.Panel("CloudPanels", "loadCompletedPanel");
        done && done->activeSelf())
      run.Click(done, "OK");
    return run.world().ActiveSceneName() == "Slots";
  });
}

class StartupChainRunsTest : public ::testing::Test {
 protected:
  // One run of the game over a data folder of this test, as the same operating-system
  // user on the same backend as every other run of the test.
  std::unique_ptr<testing_support::ChainRig> Run(const char* dataFolder) {
    std::filesystem::create_directories(dir / dataFolder);
    testing_support::ChainRigOptions options{time.endpoint()};
    options.configFolder = dir / "config";
    options.backendFile = dir / "backend.sqlite";
    return std::make_unique<testing_support::ChainRig>(dir / dataFolder, options);
  }
  bool Shown(testing_support::ChainRig& run, const char* canvas, const char* panel) {
    engine::Object* p = run.Panel(canvas, panel);
    return p && p->activeSelf();
  }

  testing_support::TempDir dir;
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, DaytimeNow()};
};

// Two data folders of one user on one backend are two devices of one player: the
// save uploaded from the first is restored on the second, and the first, whose save
// went with the upload, starts afresh.
TEST_F(StartupChainRunsTest, TwoDataFoldersOnOneBackendMoveASaveFromTheFirstToTheSecond) {
  ASSERT_TRUE(time.ok());
  std::string account;
  {
    auto first = Run("first");
    Answers answers;
    ASSERT_TRUE(AnswerUntilSlots(*first, answers)) << first->system->processText->text;
    account = first->auth().uid;
    core::Database& db = first->db();
    db.coin = 4321;
    db.slotNum = 1;
    db.slotSelect = true;
    db.Load_Slot();
    db.slot->lv = 31;
    db.Save();
    ASSERT_TRUE(scenes::RequestCloudUpload(first->world()));
    ASSERT_TRUE(
        first->StepUntil([&] { return Shown(*first, "CloudPanels", "saveCompletedPanel"); }));
    EXPECT_FALSE(first->prefs->HasKey("data"));
  }
  {
    auto second = Run("second");
    Answers answers;
    ASSERT_TRUE(AnswerUntilSlots(*second, answers)) << second->system->processText->text;
    EXPECT_FALSE(answers.asked) << "the user said yes on the first folder";
    EXPECT_EQ(second->auth().uid, account) << "the same player";
    EXPECT_EQ(second->db().coin, 4321) << "the save came across";
    ASSERT_EQ(second->db().slots.size(), 1u);
    EXPECT_EQ(second->db().slots[0]->lv, 31);
  }
  auto again = Run("first");
  Answers answers;
  ASSERT_TRUE(AnswerUntilSlots(*again, answers)) << again->system->processText->text;
  EXPECT_EQ(again->auth().uid, account);
  EXPECT_EQ(again->db().coin, 0) << "the first folder can no longer play the save";
  EXPECT_TRUE(again->db().slots.empty());
}

// A yes to the profile is kept, as a phone keeps its platform account signed in; a
// guest is asked again on every start and is linked only on a yes.
TEST_F(StartupChainRunsTest, AYesToTheProfileIsKeptAndAGuestIsLinkedOnlyOnAYes) {
  ASSERT_TRUE(time.ok());
  struct Start {
    const char* folder;
    bool signIn;
    bool asked;
    bool guest;
  } starts[] = {
      {"guest", false, true, true},      // declines, plays as a guest
      {"guest", false, true, true},      // asked again, declines: still the guest
      {"guest", true, true, false},      // asked again, says yes: linked
      {"guest", false, false, false},    // signed in without a question
      {"another", false, false, false},  // in another data folder too
  };
  std::string guestAccount;
  for (size_t i = 0; i < std::size(starts); ++i) {
    const Start& s = starts[i];
    auto run = Run(s.folder);
    Answers answers;
    answers.signIn = s.signIn;
    ASSERT_TRUE(AnswerUntilSlots(*run, answers)) << "start " << i;
    EXPECT_EQ(answers.asked, s.asked) << "start " << i;
    EXPECT_EQ(run->auth().guest, s.guest) << "start " << i;
    if (i == 0) guestAccount = run->auth().uid;
    if (i < 4) {
      EXPECT_EQ(run->auth().uid, guestAccount) << "start " << i << ": the guest's own account";
    }
  }
}

}  // namespace
