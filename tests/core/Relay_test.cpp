#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Always.h"
#include "core/GameManager.h"
#include "core/NetworkCheck.h"
#include "core/SystemManager.h"
#include "core/time/PauseArbiter.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/ui/Text.h"

namespace {

using engine::Object;
using engine::Ref;

// A stand-in step: finishes well on the frame after it is shown, or never.
class StandInStep : public engine::Component {
 public:
  // A pointer to member: it names which of the manager's flags this step raises. BuildBoot sets it
  // before the step is shown, since Update writes through it.
  bool core::SystemManager::*flag = nullptr;
  bool succeeds = true;
  int runs = 0;
  // Being shown only arms the step; the flag is raised in Update. A step that stays shown
  // therefore runs once, and one that is hidden and shown again would run again.
  void OnEnable() override { pending_ = true; }
  void Update() override {
    if (!pending_) return;
    pending_ = false;
    // Counted before succeeds is looked at, so a failing step still shows that it ran.
    ++runs;
    if (succeeds) core::SystemManager::Instance()->*flag = true;
  }

 private:
  bool pending_ = false;
};

// Ties a step's object to its flag through pointers to member, so that loops can build and check
// the steps on whichever manager the scene made.
struct StepInfo {
  const char* name;
  Ref<Object> core::SystemManager::*object;
  bool core::SystemManager::*flag;
};

// Listed in the order the chain shows them. BuildBoot fills steps in the same order, so steps[i]
// belongs to kSteps[i], and failingStep is compared with the names here.
const std::vector<StepInfo> kSteps = {
    {"networkCheck", &core::SystemManager::networkCheck, &core::SystemManager::sw_networkCheck},
    {"legal", &core::SystemManager::legal, &core::SystemManager::sw_legal},
    {"online_Init", &core::SystemManager::online_Init, &core::SystemManager::sw_onlineInit},
    {"online_Auth", &core::SystemManager::online_Auth, &core::SystemManager::sw_onlineAuth},
    {"online_BannedCheck", &core::SystemManager::online_BannedCheck,
     &core::SystemManager::sw_online_BannedCheck},
    {"online_VersionCheck", &core::SystemManager::online_VersionCheck,
     &core::SystemManager::sw_online_VersionCheck},
    {"online_EventCheck", &core::SystemManager::online_EventCheck,
     &core::SystemManager::sw_online_EventCheck},
    {"online_CloudCheck", &core::SystemManager::online_CloudCheck,
     &core::SystemManager::sw_online_CloudCheck},
};

// BuildBoot reads failingStep and liveUpdateSwitch while the scene loads, so a test must set them
// before it loads Boot; a later change does not reach the objects already built.
class RelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.RegisterScene("Boot", [this](engine::World& w) { BuildBoot(w); });
    world.RegisterScene("Slots", [](engine::World& w) { w.CreateObject("SlotScreen"); });
  }

  void BuildBoot(engine::World& w) {
    // Held for the whole build because the manager's switches and callbacks are assigned after
    // AddComponent, while the live update is expected during the load and needs them in place.
    engine::ConstructionScope scope(w);
    Object* o = w.CreateObject("SystemManager");
    system = o->AddComponent<core::SystemManager>();
    // The watchdog's pause reaches the time scale through the arbiter, as in the game.
    o->AddComponent<core::PauseArbiter>();
    system->sheet_LiveUpdate = liveUpdateSwitch;
    system->loadLiveUpdate = [this] {
      ++liveUpdates;
      if (liveUpdateFails) throw std::runtime_error("the replacement content asset is damaged");
    };
    // The text is copied inside the callback because the text object belongs to the boot scene and
    // is gone once the slot scene has replaced it.
    system->onChainDone = [this] {
      ++chainDone;
      textAtEnd = text();
    };
    Object* uiRoot = w.CreateObject("UI");
    system->ui = uiRoot->ref();
    system->processText =
        w.CreateObject("ProcessText", uiRoot)->AddComponent<ui::Text>()->ref<ui::Text>();
    system->etc = w.CreateObject("Etc")->ref();
    system->startButton = w.CreateObject("StartButton", uiRoot)->ref();
    for (const auto& s : kSteps) {
      // The steps are children of the manager's object, which is kept across loads, so their run
      // counts can still be read after Boot has gone.
      Object* step = w.CreateObject(s.name, o);
      system->*s.object = step->ref();
      auto* c = step->AddComponent<StandInStep>();
      c->flag = s.flag;
      c->succeeds = std::string(s.name) != failingStep;
      steps.push_back(c->ref<StandInStep>());
    }
  }

  std::string text() const { return system->processText->text; }
  bool shown(const Ref<Object>& o) const { return o->activeSelf(); }
  void Boot() {
    ASSERT_TRUE(runner.Load("Boot"));
    runner.Step(1);
  }
  // Past the pause, then the start button.
  void Start() {
    Boot();
    runner.Step(60);
    system->StartButton();
  }

  engine::HeadlessRunner runner;
  // Bound to the runner's world, so runner has to stay declared above it: members are initialised
  // in declaration order.
  engine::World& world = runner.world();
  core::SystemManager* system = nullptr;
  std::vector<Ref<StandInStep>> steps;
  std::string failingStep;
  bool liveUpdateSwitch = false;
  bool liveUpdateFails = false;
  int liveUpdates = 0;
  int chainDone = 0;
  std::string textAtEnd;
};

TEST_F(RelayTest, CreationHidesTheChainAndShowsTheStartScreen) {
  ASSERT_TRUE(runner.Load("Boot"));
  EXPECT_TRUE(shown(system->ui));
  EXPECT_FALSE(shown(system->etc));
  EXPECT_FALSE(shown(system->startButton));
  for (const auto& s : kSteps) EXPECT_FALSE(shown(system->*s.object)) << s.name;
  EXPECT_EQ(liveUpdates, 0) << "no live update unless switched on";
  runner.Load("Slots");
  // Comparing addresses shows that the very same object survived, not a new one with its name.
  EXPECT_EQ(world.Find("SystemManager"), &system->object()) << "kept across loads";
}

TEST_F(RelayTest, LiveUpdateIsAskedForAtCreationWhenSwitchedOn) {
  liveUpdateSwitch = true;
  ASSERT_TRUE(runner.Load("Boot"));
  EXPECT_EQ(liveUpdates, 1);
}

TEST_F(RelayTest, ALiveUpdateThatFailsIsReportedAndTheChainGoesOn) {
  liveUpdateSwitch = true;
  liveUpdateFails = true;
  ::testing::internal::CaptureStderr();
  // The load itself must succeed although the callback throws: the exception may not leave the
  // manager's creation.
  ASSERT_TRUE(runner.Load("Boot"));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(liveUpdates, 1);
  EXPECT_NE(log.find("the replacement content asset is damaged"), std::string::npos) << log;
  runner.Step(60);
  EXPECT_TRUE(shown(system->startButton)) << "the start-up goes on";
}

TEST_F(RelayTest, PauseThenStartButtonThenTheWatchdog) {
  Boot();
  EXPECT_EQ(text(), "Process/process_0") << "terms show as their keys without a term table";
  EXPECT_TRUE(shown(system->etc));
  // 46 frames of 0.0166 s are 0.7636 s, and the frame Boot() ran brings that to 0.78. Three more
  // add about 0.05, so the button has to appear between 0.78 and 0.83 s.
  runner.Step(46, 0.0166);  // 0.78 s in all
  EXPECT_FALSE(shown(system->startButton));
  runner.Step(3, 0.0166);
  EXPECT_EQ(text(), "Process/process_1");
  EXPECT_TRUE(shown(system->startButton));
  system->StartButton();
  EXPECT_EQ(text(), "Process/process_2");
  EXPECT_FALSE(shown(system->startButton));
  EXPECT_TRUE(shown(system->networkCheck));
}

TEST_F(RelayTest, PauseWaitsInGameTime) {
  Boot();
  // The reported pause stops game time through the arbiter while frames go on, so the 120 frames
  // add nothing to the wait. After the release, 60 frames are enough to end it.
  core::ReportPause(core::PauseCause::NetworkLost, true);
  runner.Step(120);
  EXPECT_FALSE(shown(system->startButton)) << "a frozen game does not end the pause";
  core::ReportPause(core::PauseCause::NetworkLost, false);
  runner.Step(60);
  EXPECT_TRUE(shown(system->startButton));
}

TEST_F(RelayTest, StandInStepsRunTheChainToTheSlotScene) {
  Start();
  runner.Step(30);
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i]->runs, 1) << kSteps[i].name;
  EXPECT_EQ(chainDone, 1);
  EXPECT_EQ(world.ActiveSceneName(), "Slots");
  EXPECT_EQ(textAtEnd, "Process/process_10");
  EXPECT_FALSE(system->processText) << "the start-up screen went with the boot scene";
  EXPECT_NE(world.Find("SystemManager"), nullptr);
}

TEST_F(RelayTest, AFailedStepLeavesTheChainWaitingThere) {
  failingStep = "online_Auth";
  Start();
  runner.Step(300);
  // StartButton shows process_2 with networkCheck, and each raised flag moves on by one: 3 with
  // legal, 4 with online_Init, 5 with online_Auth. Its flag stays down, so the chain goes no
  // further.
  EXPECT_EQ(text(), "Process/process_5") << "the status of the waiting step stays";
  EXPECT_TRUE(shown(system->online_Auth));
  EXPECT_FALSE(shown(system->online_BannedCheck));
  EXPECT_EQ(chainDone, 0);
  EXPECT_EQ(world.ActiveSceneName(), "Boot");
}

TEST_F(RelayTest, TwoFlagsInOneFrameAreBothHandledInTableOrder) {
  failingStep = "networkCheck";  // drive the flags by hand
  Start();
  runner.Step(1);
  for (auto& s : steps) s->SetEnabled(false);
  // Set in the reverse of the table's order, so the final text shows that the table decides:
  // process_4 first, then process_5 over it.
  system->sw_onlineInit = true;
  system->sw_legal = true;
  runner.Step(1);
  EXPECT_EQ(text(), "Process/process_5") << "sw_legal first, then sw_onlineInit";
  EXPECT_TRUE(shown(system->online_Init));
  EXPECT_TRUE(shown(system->online_Auth));
  EXPECT_FALSE(system->sw_legal);
  EXPECT_FALSE(system->sw_onlineInit);
}

TEST_F(RelayTest, AFlagSetAgainRepeatsItsRow) {
  failingStep = "networkCheck";
  Start();
  runner.Step(1);
  for (auto& s : steps) s->SetEnabled(false);
  system->sw_legal = true;
  runner.Step(1);
  // Puts another text in place, because otherwise the repeated row would leave the text as it was
  // and prove nothing.
  system->ShowProcess("Process/process_9");
  system->sw_legal = true;
  runner.Step(1);
  EXPECT_EQ(text(), "Process/process_4") << "the row's text again";
  EXPECT_TRUE(shown(system->online_Init)) << "showing a shown object changes nothing";
}

// The watchdog on the networkCheck step object of a started relay.
class NetworkCheckTest : public RelayTest {
 protected:
  void SetUp() override {
    RelayTest::SetUp();
    // Must come after the base SetUp, which just registers scenes, and before Boot(), which builds
    // the steps from it.
    failingStep = "networkCheck";
    Boot();
    panel = world.CreateObject("NetworkPanel")->ref();
    // Added while the step's object is still hidden, so the watchdog's first frame comes after
    // StartButton shows it.
    watchdog = system->networkCheck->AddComponent<core::NetworkCheck>();
    watchdog->networkPanel = panel;
    // Both callbacks read the fixture's members at each call, so a test can change the network
    // between two frames.
    watchdog->reachable = [this] { return reachable; };
    watchdog->networkCount = [this] { return count; };
    for (auto& s : steps) s->SetEnabled(false);
    runner.Step(60);
  }
  void Frame() { runner.Step(1); }

  Ref<Object> panel;
  core::NetworkCheck* watchdog = nullptr;
  bool reachable = true;
  int count = 0;
};

TEST_F(NetworkCheckTest, ReportsOnItsFirstFrameEvenWhileOffline) {
  reachable = false;
  system->StartButton();
  Frame();
  // The flag is still up after the first frame and the manager takes it in the second, giving
  // process_3 and legal. Being down after the third shows that the watchdog, still running, did
  // not raise it again.
  EXPECT_TRUE(system->sw_networkCheck) << "reported on the watchdog's first frame";
  EXPECT_TRUE(shown(panel));
  EXPECT_EQ(world.time().timeScale, 0);
  Frame();
  EXPECT_EQ(text(), "Process/process_3") << "the chain goes on, frozen game or not";
  EXPECT_TRUE(shown(system->legal));
  Frame();
  EXPECT_FALSE(system->sw_networkCheck) << "reported once only";
}

TEST_F(NetworkCheckTest, FailedPollsAboveTwoMeanOffline) {
  system->StartButton();
  // Two failures are the highest count that still means online. The closing 2 after the 3 checks
  // the way back: the panel hides and the time scale returns to 1.
  const std::vector<std::pair<int, bool>> cases = {{0, false}, {2, false}, {3, true}, {2, false}};
  for (auto [failed, offline] : cases) {
    count = failed;
    Frame();
    EXPECT_EQ(shown(panel), offline) << "networkCount " << failed;
    EXPECT_EQ(world.time().timeScale, offline ? 0.0f : 1.0f) << "networkCount " << failed;
  }
  reachable = false;
  Frame();
  EXPECT_TRUE(shown(panel)) << "and it keeps watching after start-up";
}

TEST_F(NetworkCheckTest, TheOfflineSwitchCountsOnlyInADevelopmentRun) {
  system->StartButton();
  watchdog->networkSw = true;
  Frame();
  EXPECT_FALSE(shown(panel));
  watchdog->developmentRun = true;
  Frame();
  EXPECT_TRUE(shown(panel));
}

TEST_F(NetworkCheckTest, DefaultsReadReachableAndNoFailures) {
  // With no callbacks set, the watchdog has to take the network as reachable and the failure count
  // as 0.
  watchdog->reachable = nullptr;
  watchdog->networkCount = nullptr;
  system->StartButton();
  Frame();
  EXPECT_FALSE(shown(panel));
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST(AlwaysTest, OnlyTheFirstIsKeptAndLaterOnesAreDestroyed) {
  engine::HeadlessRunner runner;
  engine::World& w = runner.world();
  w.RegisterScene("A", [](engine::World& world) {
    Object* keeper = world.CreateObject("Managers");
    keeper->AddComponent<core::Always>();
    world.CreateObject("Database", keeper)->AddComponent<core::GameManager>();
  });
  w.RegisterScene("B", [](engine::World& world) { world.CreateObject("Other"); });
  ASSERT_TRUE(runner.Load("A"));
  Ref<Object> first = w.Find("Managers")->ref();
  runner.Load("B");
  ASSERT_TRUE(first) << "kept across a load with its children";
  EXPECT_NE(core::GameManager::Instance(), nullptr);

  runner.Load("A");  // the scene that made it, loaded again, makes a copy
  // One frame lets the destruction of the copy finish before the objects are counted.
  runner.Step(1);
  int managers = 0;
  w.ForEachObject([&](Object& o) {
    managers += o.name == "Managers";
    return true;
  });
  EXPECT_EQ(managers, 1) << "the copy was destroyed";
  Object* other = w.CreateObject("AnyOther");
  // The Ref is taken beforehand because AddComponent below destroys the object during the call,
  // and the plain pointer must not be used after it.
  Ref<Object> otherRef = other->ref();
  other->AddComponent<core::Always>();
  EXPECT_FALSE(otherRef) << "any other object carrying it goes at once";
  EXPECT_TRUE(first);

  // With the first keeper destroyed and a frame run, the place is free, so the next object to
  // carry the component has to survive a load.
  w.Destroy(first.Get());
  runner.Step(1);
  Object* next = w.CreateObject("Next");
  next->AddComponent<core::Always>();
  runner.Load("B");
  EXPECT_NE(w.Find("Next"), nullptr) << "once the first is gone, a new one is kept";
}

}  // namespace
