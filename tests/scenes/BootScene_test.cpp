/*
 * Loads the boot scene in a headless runner and steps it frame by frame, checking the status text,
 * the objects switched on and the time scale. Boot loads the scene and sets `system`, which Status
 * and StartButton read through, so a test calls it before either. Options and any object the scene
 * should find must be set up before Boot. The tests follow the chain to its waiting point, then
 * the manager's life past a scene change, then the switches handed to components.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/NetworkCheck.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/SceneNames.h"

namespace {

using engine::Object;

// The boot scene as the app builds it, without online steps: the start button, then
// the chain up to the consent step, where it waits.
class BootSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes::RegisterBootScene(world, options);
    world.RegisterScene("Other", [](engine::World& w) { w.CreateObject("Other"); });
  }
  void Boot() {
    // A test may change the options after SetUp has registered the scene, so it is registered
    // again with the options as they stand now.
    scenes::RegisterBootScene(world, options);
    ASSERT_TRUE(runner.Load(scenes::kBootScene));
    system = core::SystemManager::Instance();
    ASSERT_NE(system, nullptr);
  }
  std::string Status() const { return system->processText->text; }
  ui::Button* StartButton() const { return system->startButton->GetComponent<ui::Button>(); }

  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  scenes::BootOptions options;
  core::SystemManager* system = nullptr;
};

TEST_F(BootSceneTest, BootsToTheStartButtonAndRunsTheChainToConsent) {
  Boot();
  runner.Step(1);
  EXPECT_EQ(Status(), "Process/process_0");
  // The button starts hidden and appears only when process_0 gives way to process_1, within 120
  // frames.
  EXPECT_FALSE(system->startButton->activeSelf());
  ASSERT_TRUE(runner.StepUntil([&] { return system->startButton->activeSelf(); }, 120));
  EXPECT_EQ(Status(), "Process/process_1");
  EXPECT_TRUE(system->etc->activeSelf());

  StartButton()->Click();
  EXPECT_FALSE(system->startButton->activeSelf());
  ASSERT_TRUE(runner.StepUntil([&] { return system->legal->activeSelf(); }, 10));
  EXPECT_EQ(Status(), "Process/process_3");
  // Ten times the 60 frames that make a second at 60 fps would be 600: a long idle run, so a chain
  // that slipped past consent late would still show.
  runner.Step(600);
  EXPECT_EQ(Status(), "Process/process_3") << "no consent step yet: the chain waits there";
  EXPECT_FALSE(system->online_Init->activeSelf());
  EXPECT_EQ(world.time().timeScale, 1.0f) << "online by default";
  EXPECT_FALSE(system->networkCheck->GetComponent<core::NetworkCheck>()->Offline());
}

TEST_F(BootSceneTest, TheManagerAndItsWatchdogOutliveTheBootScene) {
  Boot();
  ASSERT_TRUE(runner.StepUntil([&] { return system->startButton->activeSelf(); }, 120));
  StartButton()->Click();
  runner.Step(2);
  // Held as a Ref because it is tested after the load: a Ref to a destroyed object turns false, as
  // processText does below.
  engine::Ref<Object> manager = system->object().ref();
  runner.Load("Other");
  ASSERT_TRUE(manager);
  EXPECT_FALSE(system->processText) << "the start-up screen goes with its scene";
  EXPECT_NE(core::GameManager::Instance(), nullptr);
  auto* watchdog = system->networkCheck->GetComponent<core::NetworkCheck>();
  // Replacing the probe makes the network fail on demand; a single frame must then show the panel
  // and stop time.
  watchdog->reachable = [] { return false; };
  runner.Step(1);
  EXPECT_TRUE(watchdog->networkPanel->activeSelf()) << "the panel is kept with the manager";
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

TEST_F(BootSceneTest, DevelopmentSwitchesReachTheirComponents) {
  int liveUpdates = 0;
  options.sheet_LiveUpdate = true;
  options.loadLiveUpdate = [&] { ++liveUpdates; };
  options.apk_Mode = true;
  options.networkSw = true;
  options.developmentRun = true;
  // Made before Boot and kept across loads, so the database is still there when the boot scene is
  // loaded and can be given its apkMode.
  engine::Object* kept = world.CreateObject("GameRoot");
  auto* db = kept->AddComponent<core::Database>();
  world.KeepAcrossLoads(kept);
  Boot();
  EXPECT_EQ(liveUpdates, 1);
  EXPECT_TRUE(system->apk_Mode);
  ASSERT_TRUE(db->apkMode) << "saves read the manager's test-build switch";
  EXPECT_TRUE(db->apkMode());
  // apkMode is a call that reads the manager's switch each time, not a copy taken at boot, so
  // flipping the switch changes the next answer.
  system->apk_Mode = false;
  EXPECT_FALSE(db->apkMode());
  auto* watchdog = system->networkCheck->GetComponent<core::NetworkCheck>();
  EXPECT_TRUE(watchdog->Offline()) << "networkSw forces the offline state in a development run";
}

}  // namespace
