/*
 * Checks pausing through its visible effect, the world's time scale: 0 while a cause is held and 1
 * once none is. Each step sets or clears a cause, runs a frame and then reads the scale, since the
 * tests look for the change only after a frame. The second test adds the network watchdog as a
 * live source of one cause beside another set by hand.
 */
#include <gtest/gtest.h>

#include "core/NetworkCheck.h"
#include "core/time/PauseArbiter.h"
#include "platform/engine/HeadlessRunner.h"

namespace {

using core::PauseCause;

TEST(PauseArbiterTest, AnyCauseHoldsTheGameAndOnlyAllClearedLetItRun) {
  engine::HeadlessRunner runner;
  auto* arbiter = runner.world().CreateObject("Arbiter")->AddComponent<core::PauseArbiter>();
  auto& scale = runner.world().time().timeScale;
  runner.Step(1);
  EXPECT_EQ(scale, 1.0f);
  const PauseCause all[] = {PauseCause::NetworkLost, PauseCause::ClockOff, PauseCause::Uploading,
                            PauseCause::Uploaded};
  for (PauseCause cause : all) {
    // This goes through the free function rather than the arbiter pointer, so the loop also shows
    // that such a report reaches the arbiter created in this world.
    core::ReportPause(cause, true);
    runner.Step(1);
    EXPECT_EQ(scale, 0.0f) << static_cast<int>(cause);
    core::ReportPause(cause, false);
    runner.Step(1);
    EXPECT_EQ(scale, 1.0f) << static_cast<int>(cause);
  }
  // Two causes: clearing one keeps the pause, which a write per guard would lose.
  arbiter->Set(PauseCause::NetworkLost, true);
  arbiter->Set(PauseCause::ClockOff, true);
  runner.Step(1);
  arbiter->Set(PauseCause::NetworkLost, false);
  runner.Step(1);
  EXPECT_EQ(scale, 0.0f) << "the clock is still off";
  arbiter->Set(PauseCause::ClockOff, false);
  runner.Step(1);
  EXPECT_EQ(scale, 1.0f);
}

TEST(PauseArbiterTest, TheWatchdogOnlineNoLongerUndoesAnotherPause) {
  engine::HeadlessRunner runner;
  auto* arbiter = runner.world().CreateObject("Arbiter")->AddComponent<core::PauseArbiter>();
  auto* watchdog = runner.world().CreateObject("networkCheck")->AddComponent<core::NetworkCheck>();
  bool reachable = true;
  watchdog->reachable = [&] { return reachable; };
  arbiter->Set(PauseCause::Uploading, true);
  // Three frames with the network reachable let the watchdog run while the upload cause is held;
  // the scale must still be 0 afterwards.
  runner.Step(3);
  EXPECT_EQ(runner.world().time().timeScale, 0.0f) << "online, but an upload is under way";
  arbiter->Set(PauseCause::Uploading, false);
  reachable = false;
  runner.Step(1);
  EXPECT_TRUE(arbiter->Holds(PauseCause::NetworkLost));
  EXPECT_EQ(runner.world().time().timeScale, 0.0f);
  reachable = true;
  runner.Step(1);
  EXPECT_EQ(runner.world().time().timeScale, 1.0f);
}

}  // namespace
