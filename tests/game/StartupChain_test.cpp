#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/save/SaveCipher.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/EmbeddedStore.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/Reachability.h"
#include "platform/services/SignInScreen.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "scenes/OnlineSteps.h"
#include "scenes/SceneNames.h"
#include "tests/support/FixedReachability.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Object;

// The daytime line of the current UTC time, as a public time server sends it.
std::string DaytimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char line[64];
  std::strftime(line, sizeof line, "60741 %y-%m-%d %H:%M:%S 00 0 0 0.0 UTC(NIST) *\r\n", &tm);
  return line;
}

// One run of the whole game headless over one data folder: the kept services, every
// scene, and the boot scene with its online steps against the embedded backend and a
// time server on loopback, as the app assembles them.
struct ChainRun {
  ChainRun(const std::filesystem::path& folder, const std::string& timeServer) {
    engine::World& world = runner.world();
    prefs = storage::SqlitePreferences::Open(folder / "preferences.sqlite");
    scenes::GameSessionOptions session;
    session.audio = std::make_shared<audio::NullAudio>();
    session.preferences = prefs;
    session.cipher = std::make_shared<const core::SaveCipher>(
        "a71bac61cb85a44b0b2ff4f7f57110fe",
        crypto::Bytes{0x53, 0xb0, 0x5e, 0x84, 0x1c, 0x50, 0x48, 0xf0});
    session.dataFolder = folder;
    session.loadSave = false;  // the cloud check reads it
    root = scenes::InstallGameRoot(world, session);
    scenes::RegisterGameScenes(world);
    scenes::OnlineStepsOptions online;
    online.services.backend = std::make_shared<services::EmbeddedBackend>(
        world.dispatcher(),
        services::EmbeddedBackendOptions{folder / "backend.sqlite", folder / "session.json"});
    online.services.gamesPlatform = std::make_shared<services::DesktopGamesPlatform>(
        world.dispatcher(), services::LocalProfile(folder / "profile.json"), screen);
    online.services.reachability = std::make_shared<testing_support::FixedReachability>(true);
    online.services.timeServers = {timeServer};
    online.preferences = prefs;
    online.device = device;
    scenes::BootOptions boot;
    boot.attachSteps = scenes::OnlineStepsAttacher(online);
    scenes::RegisterBootScene(world, boot);
  }

  // Frames take no time here, while the backend and the time poller work on threads
  // of their own: step with short real pauses, up to a bound only a fault reaches.
  bool StepUntil(const std::function<bool()>& condition) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      runner.Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  Object* Panel(const char* canvas, const char* name) {
    Object* c = system ? system->object().FindChild(canvas) : nullptr;
    return c ? c->FindChild(name) : nullptr;
  }
  static void Click(Object* panel, const char* button) {
    panel->FindChild(button)->GetComponent<ui::Button>()->Click();
  }
  // Start button, consent when asked, the profile's sign-in when asked, then on to
  // "Slots"; false with the status line when the chain stops on the way.
  bool BootToSlots() {
    if (!runner.Load(scenes::kBootScene)) return false;
    system = core::SystemManager::Instance();
    if (!StepUntil([&] { return system->startButton->activeSelf(); })) return false;
    system->StartButton();
    return StepUntil([&] {
      if (Object* legal = Panel("OnlinePanels", "legalPanel"); legal && legal->activeSelf())
        Click(legal, "Agree");
      if (Object* shown = screen->screen().Get())
        shown->FindChild("Panel")->FindChild("SignIn")->GetComponent<ui::Button>()->Click();
      return runner.world().ActiveSceneName() == scenes::kSlotsScene;
    });
  }
  core::Database& db() { return *root->GetComponent<core::Database>(); }
  online::Online_Auth& auth() { return *system->online_Auth->GetComponent<online::Online_Auth>(); }

  engine::HeadlessRunner runner;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(runner.world());
  Object* events = ui::InstallEventSystem(runner.world());
  std::shared_ptr<storage::Preferences> prefs;
  std::shared_ptr<services::SignInScreen> screen = std::make_shared<services::SignInScreen>();
  std::shared_ptr<services::Device> device =
      std::make_shared<services::Device>(std::make_shared<services::NullDeviceSystem>());
  Object* root = nullptr;
  core::SystemManager* system = nullptr;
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
