/*
 * Runs the online start-up component against a scripted fake backend and checks its two results:
 * the backend app is created and sw_onlineInit is raised, or a panel is shown and the flag stays
 * down. Make hands the component the fixture's current backend, device and panel, and Frames then
 * lets it run.
 */
#include <gtest/gtest.h>

#include "online/Online_Init.h"
#include "tests/online/OnlineFixture.h"

namespace {

using services::DependencyStatus;
using testing_support::ScriptedOutcome;

class OnlineInitTest : public testing_support::OnlineFixture {
 protected:
  online::Online_Init* Make() {
    auto* init = world().CreateObject("online_Init")->AddComponent<online::Online_Init>();
    init->backend = backend;
    init->device = device;
    init->playServicePanel = Panel("playServicePanel");
    return init;
  }
};

TEST_F(OnlineInitTest, AvailableServicesStartTheBackendAndFinishTheStep) {
  Make();
  Frames();
  EXPECT_TRUE(system->sw_onlineInit);
  EXPECT_EQ(backend->appsCreated, 1);
}

TEST_F(OnlineInitTest, AnythingElseShowsThePanelWhoseButtonEndsTheApp) {
  struct Case {
    const char* what;
    std::function<void(testing_support::FakeBackend&)> arrange;
  } cases[] = {
      {"services disabled",
       [](auto& b) { b.dependencyStatus = DependencyStatus::UnavailableDisabled; }},
      {"services missing",
       [](auto& b) { b.dependencyStatus = DependencyStatus::UnavailableMissing; }},
      {"the check faults",
       [](auto& b) { b.Script("CheckDependencies", ScriptedOutcome::Fault()); }},
      {"the check is cancelled",
       [](auto& b) { b.Script("CheckDependencies", ScriptedOutcome::Cancel()); }},
      {"the backend cannot start", [](auto& b) { b.appCreatable = false; }},
  };
  for (const auto& c : cases) {
    // A new backend per case keeps one case's script out of the next. It must be in place before
    // Make, which passes on the pointer held at that moment.
    backend = std::make_shared<testing_support::FakeBackend>(world().dispatcher());
    c.arrange(*backend);
    system->sw_onlineInit = false;
    online::Online_Init* init = Make();
    Frames();
    EXPECT_TRUE(Shown(init->playServicePanel)) << c.what;
    EXPECT_FALSE(system->sw_onlineInit) << c.what;
    EXPECT_FALSE(device->quitRequested());
  }
  // The loop has shown no quit request on this same device, so the one checked next comes from
  // this call.
  Make()->Quit();
  EXPECT_TRUE(device->quitRequested());
}

}  // namespace
