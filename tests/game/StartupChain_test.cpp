#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "core/NetworkCheck.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/Slots.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneNames.h"
#include "scenes/ServerSteps.h"
#include "tests/support/ChainRig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::DaytimeNow;

using engine::Object;

// The app's assembly over one data folder, against a time server on loopback.
struct ChainRun : testing_support::ChainRig {
  ChainRun(const std::filesystem::path& folder, const std::string& timeServer)
      : ChainRig(folder, {timeServer}) {}

  // Start button, then on until the consent panel or the profile's question is up.
  bool BootToConsent() {
    if (!runner.Load(scenes::kBootScene)) return false;
    system = core::SystemManager::Instance();
    if (!StepUntil([&] { return system->startButton->activeSelf(); })) return false;
    system->StartButton();
    return StepUntil(
        [&] { return Shown(Panel("OnlinePanels", "legalPanel")) || screen->screen(); });
  }
  // The profile's question once it is asked.
  Object* Question() {
    return StepUntil([&] { return static_cast<bool>(screen->screen()); }) ? screen->screen().Get()
                                                                          : nullptr;
  }
  // The first run of a guest: consent, no to the profile, then guest play, to "Slots".
  bool PlayAsAGuest() {
    if (!BootToConsent()) return false;
    Click(Panel("OnlinePanels", "legalPanel"), "Agree");
    Object* question = Question();
    if (!question) return false;
    question->FindChild("Panel")->FindChild("Cancel")->GetComponent<ui::Button>()->Click();
    if (!StepUntil([&] { return Shown(Panel("OnlinePanels", "guestPanel")); })) return false;
    Click(Panel("OnlinePanels", "guestPanel"), "Guest");
    return StepUntil([&] { return runner.world().ActiveSceneName() == scenes::kSlotsScene; });
  }
  static bool Shown(const Object* o) { return o && o->activeInHierarchy(); }

  // The player's mouse, through the engine's input: where a widget lies on screen,
  // and a press and release there within one frame.
  static engine::Vec2 Centre(const Object* o) {
    auto c = o->GetComponent<ui::RectTransform>()->WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void ClickAt(engine::Vec2 at) {
    input::Input& in = *events->GetComponent<input::Input>();
    in.Inject(input::PointerEvent{input::PointerEvent::Type::Down, at, {}});
    in.Inject(input::PointerEvent{input::PointerEvent::Type::Up, at, {}});
    runner.Step(1);
  }
  // Long enough for a new screen to take clicks.
  void Settle() { runner.Step(30); }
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

// The guards (network lost, wrong clock) lie above the start-up panels and the
// profile's question and take all input while shown, wherever the player clicks.
TEST(StartupChainTest, TheGuardsLieAboveTheStartUpPanelsAndTakeTheirInput) {
  struct Case {
    const char* guard;
    std::time_t clockAhead;  // how far the time server's clock is ahead of this one's
  } cases[] = {{"networkPanel", 0}, {"localTimePanel", 600}};
  for (const auto& c : cases) {
    testing_support::TempDir dir;
    testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply,
                                         DaytimeNow(c.clockAhead)};
    ASSERT_TRUE(time.ok());
    ChainRun run(dir.path(), time.endpoint());
    ASSERT_TRUE(run.runner.Load(scenes::kBootScene));
    run.system = core::SystemManager::Instance();
    // The start button comes after 0.8 s of game time, which a wrong clock stops.
    run.system->StartButton();
    Object* legal = run.Panel("OnlinePanels", "legalPanel");
    ASSERT_TRUE(run.StepUntil([&] { return ChainRun::Shown(legal); })) << c.guard;
    run.Settle();
    auto* watchdog = run.system->networkCheck->GetComponent<core::NetworkCheck>();
    bool offline = c.clockAhead == 0;
    watchdog->reachable = [&offline] { return !offline; };
    Object* guard = run.system->object().FindChild(c.guard);
    ASSERT_TRUE(run.StepUntil([&] { return ChainRun::Shown(guard); })) << c.guard;
    engine::Vec2 agree = ChainRun::Centre(legal->FindChild("Agree"));
    auto* events = run.events->GetComponent<ui::EventSystem>();
    ASSERT_NE(events->RaycastTop(agree), nullptr);
    EXPECT_EQ(events->RaycastTop(agree)->parent(), guard) << c.guard << " lies above the panel";
    run.ClickAt(agree);
    input::Input& in = *run.events->GetComponent<input::Input>();
    in.Inject(input::KeyEvent{input::Key::Right, true, false});
    run.runner.Step(1);
    EXPECT_FALSE(in.GetKey(input::Key::Right)) << c.guard << " takes the keys";
    in.Inject(input::KeyEvent{input::Key::Right, false, false});
    EXPECT_EQ(run.prefs->GetInt("legal"), 0) << c.guard << " takes the click meant for Agree";
    if (!offline) continue;  // the clock stays off for this run

    offline = false;
    ASSERT_TRUE(run.StepUntil([&] { return !ChainRun::Shown(guard); }));
    run.ClickAt(agree);
    EXPECT_EQ(run.prefs->GetInt("legal"), 1) << "the same click, with the network back";
    Object* question = run.Question();
    ASSERT_NE(question, nullptr);
    engine::Vec2 signIn = ChainRun::Centre(question->FindChild("Panel")->FindChild("SignIn"));
    offline = true;
    ASSERT_TRUE(run.StepUntil([&] { return ChainRun::Shown(guard); }));
    run.ClickAt(signIn);
    EXPECT_TRUE(run.screen->screen()) << "the question waits under the cover";
    offline = false;
    ASSERT_TRUE(run.StepUntil([&] { return !ChainRun::Shown(guard); }));
    run.ClickAt(signIn);
    EXPECT_FALSE(run.screen->screen()) << "answered once the cover is gone";
  }
}

// A returning guest who says no to the profile goes on as the guest at once; the
// click that follows the one on Cancel (the second of a double click, or one more
// while nothing seems to happen) lands on the slots as they come in, and starts none.
TEST(StartupChainTest, ACancelAtTheQuestionFollowedByAClickStartsNoSlot) {
  testing_support::TempDir dir;
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, DaytimeNow()};
  ASSERT_TRUE(time.ok());
  { ASSERT_TRUE(ChainRun(dir.path(), time.endpoint()).PlayAsAGuest()); }
  ChainRun run(dir.path(), time.endpoint());
  ASSERT_TRUE(run.BootToConsent());
  Object* question = run.Question();
  ASSERT_NE(question, nullptr);
  engine::Vec2 cancel = ChainRun::Centre(question->FindChild("Panel")->FindChild("Cancel"));
  run.Settle();
  auto inSlots = [&] { return run.runner.world().ActiveSceneName() == scenes::kSlotsScene; };
  int framesInSlots = 0;
  ASSERT_TRUE(run.StepUntil([&] {
    run.ClickAt(cancel);  // again and again, as an impatient player does
    framesInSlots += inSlots() ? 1 : 0;
    return framesInSlots > 5 || (framesInSlots > 0 && !inSlots());
  }));
  ASSERT_TRUE(inSlots()) << "a slot was started";
  auto* slots = run.runner.world().FindObjectOfType<core::Slots>();
  ASSERT_NE(slots, nullptr);
  EXPECT_FALSE(slots->chosen()) << "no slot was asked for";
  EXPECT_TRUE(run.auth().guest);
  run.Settle();
  run.ClickAt(cancel);
  EXPECT_TRUE(slots->chosen()) << "a click once the slots are up chooses";
}

// A returning guest who says yes is linked, and the notice of it comes up over the
// slots: it takes the clicks meant for them until it is closed.
TEST(StartupChainTest, TheLinkedNoticeTakesTheClicksMeantForTheSlots) {
  testing_support::TempDir dir;
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, DaytimeNow()};
  ASSERT_TRUE(time.ok());
  { ASSERT_TRUE(ChainRun(dir.path(), time.endpoint()).PlayAsAGuest()); }
  ChainRun run(dir.path(), time.endpoint());
  ASSERT_TRUE(run.BootToSlots());
  Object* notice = run.Panel("OnlinePanels", "connectCompletePanel");
  ASSERT_TRUE(ChainRun::Shown(notice)) << "linked";
  auto* slots = run.runner.world().FindObjectOfType<core::Slots>();
  run.Settle();
  // The foot of each cell, beside the notice itself.
  for (const auto& cell : slots->slots) {
    auto corners = cell->GetComponent<ui::RectTransform>()->WorldCorners();
    run.ClickAt({(corners[0].x + corners[2].x) / 2, corners[0].y + 10});
  }
  EXPECT_FALSE(slots->chosen()) << "the notice takes every click while it is up";
  run.ClickAt(ChainRun::Centre(notice->FindChild("OK")));
  EXPECT_FALSE(ChainRun::Shown(notice));
  run.ClickAt(ChainRun::Centre(slots->slots[0].Get()));
  EXPECT_TRUE(slots->chosen());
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
      run.Click(guest, "Guest");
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
