/*
 * Drives the online start-up chain frame by frame against an embedded backend, a desktop profile
 * and a daytime server on the same machine. The fixture builds the manager by hand and attaches
 * the online steps; ThroughConsent then takes the chain past the start button and the consent
 * panel to the profile's sign-in question. From there one test accepts and follows the chain to
 * the login event, and another declines and goes on as a guest. The last test starts no chain: it
 * shows the panels itself and checks which lies on top.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "core/NetworkCheck.h"
#include "core/SystemManager.h"
#include "core/time/TimeServer.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/net/DaytimeLine.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/SignInScreen.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/OnlineSteps.h"
#include "tests/support/FixedReachability.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThreadedSteps.h"

namespace {

using engine::Object;

// The start-up chain from the start button to the ban check, with the embedded
// backend in a fresh data folder and a local daytime server, as the game runs offline.
class OnlineBootTest : public ::testing::Test {
 protected:
  // Wires a manager with the parts the chain uses here: the status text, a start button object,
  // the network check and the online steps. The services are chosen so that the result does not
  // depend on the machine's own network or saved accounts.
  void Boot() {
    engine::World& world = runner.world();
    // Lives to the end of Boot, so the manager, its fields and the attached steps are all made
    // within the one scope.
    engine::ConstructionScope scope(world);
    Object* o = world.CreateObject("SystemManager");
    system = o->AddComponent<core::SystemManager>();
    system->processText =
        ui::CreateText(ui::CreateCanvas(world, "Process"), "processText", "", {}, {600, 40})
            ->ref<ui::Text>();
    system->startButton = world.CreateObject("StartButton", o)->ref();
    Object* network = world.CreateObject("networkCheck", o);
    network->AddComponent<core::NetworkCheck>();
    system->networkCheck = network->ref();
    scenes::OnlineStepsOptions options;
    // Both files lie in the test's own folder, so no earlier session is found and the profile has
    // to ask. The login check opens backend.sqlite again by the same path.
    options.services.backend = std::make_shared<services::EmbeddedBackend>(
        world.dispatcher(),
        services::EmbeddedBackendOptions{dir / "backend.sqlite", dir / "session.json"});
    options.services.gamesPlatform = std::make_shared<services::DesktopGamesPlatform>(
        world.dispatcher(), services::LocalProfile(dir / "profile.json"), screen);
    // Reachability is fixed at true, so a machine without a network still runs the online path.
    options.services.reachability = std::make_shared<testing_support::FixedReachability>(true);
    options.services.timeServers = {time.endpoint()};
    options.preferences = preferences;
    options.device =
        std::make_shared<services::Device>(std::make_shared<services::NullDeviceSystem>());
    scenes::AttachOnlineSteps(*system, options);
  }

  // The time server answers from outside the frame loop, so no fixed number of frames is sure to
  // be enough; this keeps stepping while that work goes on, until the condition holds.
  bool StepUntil(const std::function<bool()>& condition) {
    return testing_support::StepWhileThreadsWork(runner, condition);
  }
  // Gives null when the panel is gone, has no child of that name, or the child has no button.
  ui::Button* ButtonOn(const engine::Ref<Object>& panel, const std::string& name) {
    Object* p = panel.Get();
    Object* b = p ? p->FindChild(name) : nullptr;
    return b ? b->GetComponent<ui::Button>() : nullptr;
  }
  // Finds a panel under the manager's OnlinePanels child, whether or not it is shown; the callers
  // test activeSelf themselves.
  Object* Panel(const char* name) {
    Object* canvas = system->object().FindChild("OnlinePanels");
    return canvas ? canvas->FindChild(name) : nullptr;
  }
  online::Online_Auth* Auth() { return system->online_Auth->GetComponent<online::Online_Auth>(); }
  std::string Status() { return system->processText->text; }

  // Start button, consent.
  void ThroughConsent() {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return system->startButton->activeSelf(); }));
    // Called on the manager directly, because the start button object made in Boot has no Button
    // component to click.
    system->StartButton();
    ASSERT_TRUE(StepUntil([&] { return Panel("legalPanel")->activeSelf(); }));
    EXPECT_EQ(Status(), "Process/process_3");
    ButtonOn(Panel("legalPanel")->ref(), "Agree")->Click();
    // Agreeing leads to the sign-in screen. The caller takes over with it open and chooses SignIn
    // or Cancel.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(screen->screen()); }))
        << "the profile's sign-in screen";
  }

  // Members are destroyed in reverse order, so the folder and the time server, declared before the
  // runner, outlive the world that uses them.
  testing_support::TempDir dir;
  // The reply is formatted once, when the fixture is made, from the machine's current time; the
  // year check below relies on it.
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply,
                                       net::FormatDaytimeLine(std::time(nullptr))};
  // Shared with the games platform in Boot, which lets a test reach the very screen the platform
  // opens and press its buttons.
  std::shared_ptr<services::SignInScreen> screen = std::make_shared<services::SignInScreen>();
  std::shared_ptr<storage::MemoryPreferences> preferences =
      std::make_shared<storage::MemoryPreferences>();
  engine::HeadlessRunner runner;
  core::SystemManager* system = nullptr;
};

TEST_F(OnlineBootTest, TheProfileSignsInAndTheChainWaitsAtTheBanCheck) {
  ThroughConsent();
  Object* shown = screen->screen().Get();
  shown->FindChild("Panel")->FindChild("SignIn")->GetComponent<ui::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return system->online_BannedCheck->activeSelf(); }));
  EXPECT_EQ(Status(), "Process/process_6");
  EXPECT_EQ(preferences->GetInt("legal"), 1);
  EXPECT_EQ(Auth()->uid.size(), 28u);
  // rfind with position 0 can match only at the start, so a result of 0 means the name begins with
  // \"Player\".
  EXPECT_EQ(Auth()->playerName.rfind("Player", 0), 0u);
  EXPECT_FALSE(Auth()->guest);
  auto* log = system->online_BannedCheck->GetComponent<online::Online_Log>();
  // The log takes the user id in a frame after the ban check is shown, hence the step before
  // reading it.
  runner.Step(1);
  EXPECT_EQ(log->userId(), Auth()->uid) << "analytics starts after sign-in";
  ASSERT_TRUE(StepUntil([&] { return core::TimeServer::Instance()->ServerTime().year > 2000; }));
  EXPECT_EQ(runner.world().time().timeScale, 1.0f) << "online";

  // The later checks pass (stand-ins here): the chain ends with the login event.
  for (bool core::SystemManager::*flag :
       {&core::SystemManager::sw_online_BannedCheck, &core::SystemManager::sw_online_VersionCheck,
        &core::SystemManager::sw_online_EventCheck, &core::SystemManager::sw_online_CloudCheck})
    system->*flag = true;
  // With all four flags set, a single frame must carry the status from process_6 to process_10.
  runner.Step(1);
  EXPECT_EQ(Status(), "Process/process_10");
  // Reads the events back from the database file through a second store, not from the running
  // backend, so it passes only once the event is written. The uid must match as well as the name.
  auto loggedIn = [&] {
    for (const auto& [uid, event] : services::EmbeddedStore(dir / "backend.sqlite").Events())
      if (event.name == "login" && uid == Auth()->uid) return true;
    return false;
  };
  ASSERT_TRUE(StepUntil(loggedIn));
}

// Cancel brings up the guest question at process_5 and not the ban check. Choosing Guest rejoins
// the same chain, with an empty player name and the choice stored in the preferences.
TEST_F(OnlineBootTest, DecliningTheProfileLeadsToGuestPlay) {
  ThroughConsent();
  screen->screen()->FindChild("Panel")->FindChild("Cancel")->GetComponent<ui::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return Panel("guestPanel")->activeSelf(); }));
  EXPECT_EQ(Status(), "Process/process_5");
  ButtonOn(Panel("guestPanel")->ref(), "Guest")->Click();
  ASSERT_TRUE(StepUntil([&] { return system->online_BannedCheck->activeSelf(); }));
  EXPECT_TRUE(Auth()->guest);
  EXPECT_EQ(Auth()->playerName, "");
  EXPECT_EQ(preferences->GetInt("guest"), 1);
}

// Each layer of panels lies above the one it guards, whatever the order they were
// made in: the steps' panels, the profile's question, the cloud transfer's cover with
// its own panels (shown later, so above it), and the clock guard over everything.
TEST_F(OnlineBootTest, TheCoversLieAboveThePanelsTheyGuard) {
  Boot();
  auto* events = ui::InstallEventSystem(runner.world())->GetComponent<ui::EventSystem>();
  // Names the topmost object hit at a point by its path from the root. Each turn of the loop puts
  // the parent's name in front: \"Frame\", then \"legalPanel/Frame\", and so on up to the manager.
  // The path is empty when nothing is hit.
  auto top = [&](engine::Vec2 at) {
    Object* o = events->RaycastTop(at);
    std::string path;
    for (; o; o = o->parent()) path = o->name + (path.empty() ? "" : "/" + path);
    return path;
  };
  // The frame runs before the panel is shown, not after, so the raycast that follows sees the
  // order as it is at the moment of showing.
  auto show = [&](Object* o) {
    runner.Step(1);
    o->SetActive(true);
  };
  const engine::Vec2 middle{640, 360};
  // Nothing is hidden again in this test, so each new path shows that the layer just opened lies
  // above all those opened before it.
  show(Panel("legalPanel"));
  EXPECT_EQ(top(middle), "SystemManager/OnlinePanels/legalPanel/Frame");
  // Opens the question directly, with a callback that ignores the answer, as only its place in the
  // order matters here.
  screen->Ask("Player0042", [](bool) {});
  EXPECT_EQ(top(middle), "SignInScreen/Panel");
  Object* cover = system->object().FindChild("uploadCover");
  show(cover);
  EXPECT_EQ(top(middle), "SystemManager/uploadCover/Shade");
  Object* done = system->object().FindChild("CloudPanels")->FindChild("saveCompletedPanel");
  show(done);
  EXPECT_EQ(top(middle), "SystemManager/CloudPanels/saveCompletedPanel/Frame");
  show(system->object().FindChild("localTimePanel"));
  EXPECT_EQ(top(middle), "SystemManager/localTimePanel/Shade");
  EXPECT_TRUE(events->ModalShown());
}

}  // namespace
