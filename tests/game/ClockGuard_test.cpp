// The clock guard as the app assembles it: the panel it shows while the device clock
// is off, over the game it holds still.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

#include "core/SystemManager.h"
#include "core/screens/Slots.h"
#include "core/time/TimeCheck.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/net/DaytimeLine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/ChainRig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using T = input::PointerEvent::Type;

TEST(ClockGuard, TheWrongClockPanelTakesEveryTouchMeantForWhatLiesBeneath) {
  testing_support::TempDir dir;
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply,
                                       net::FormatDaytimeLine(std::time(nullptr))};
  testing_support::ChainRig rig(dir.path(), {time.endpoint()});
  ASSERT_TRUE(rig.BootToSlots()) << rig.system->processText->text;
  rig.runner.Step(60);  // past the moment a screen takes no touch after it came in
  auto* check = rig.system->object().FindChild("TimeCheck")->GetComponent<core::TimeCheck>();
  std::atomic<int64_t> ahead{3600};
  check->deviceClock = [&] { return engine::FromUnixSeconds(std::time(nullptr) + ahead); };
  ASSERT_TRUE(rig.StepUntil([&] { return check->localTimePanel->activeSelf(); }));
  rig.runner.Step(1);
  ASSERT_EQ(rig.world().time().timeScale, 0.0f);

  // A press on the first slot's cell, beside the panel's message box.
  auto* slots = rig.world().FindObjectOfType<core::Slots>();
  auto corners = slots->slots[0]->GetComponent<ui::RectTransform>()->WorldCorners();
  const engine::Vec2 cell{corners[0].x + 10, (corners[0].y + corners[2].y) / 2};
  auto* in = rig.events->GetComponent<input::Input>();
  auto press = [&] {
    in->Inject(input::PointerEvent{T::Down, cell, {}});
    in->Inject(input::PointerEvent{T::Up, cell, {}});
    rig.runner.Step(2);
  };
  press();
  EXPECT_FALSE(slots->chosen()) << "the slot took a touch while the game stood still";

  ahead = 0;
  ASSERT_TRUE(rig.StepUntil([&] { return !check->localTimePanel->activeSelf(); }));
  press();
  EXPECT_TRUE(slots->chosen()) << "the same touch once the clock is right";
}

}  // namespace
