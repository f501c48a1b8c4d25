/*
 * Tests how frames of varying length are turned into fixed steps of 0.02 s, and how the clocks
 * follow the time scale. Each case feeds its frame lengths to Tick and compares the number of
 * FixedUpdate calls.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/engine/HeadlessRunner.h"

namespace {

class StepCounter : public engine::Component {
 public:
  int steps = 0;
  float deltaSeen = 0;
  void FixedUpdate() override {
    ++steps;
    deltaSeen = time().deltaTime;
  }
};

struct StepCase {
  // Also used in the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::vector<double> frames;
  float timeScale;
  int expectedSteps;
  friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }
};

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, StepsOf20msFromScaledFrameTime) {
  const StepCase& c = GetParam();
  engine::HeadlessRunner runner;
  auto* counter = runner.world().CreateObject("C")->AddComponent<StepCounter>();
  runner.world().time().timeScale = c.timeScale;
  for (double f : c.frames) runner.world().Tick(f);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
  }
}

std::vector<double> Repeat(double f, int n) {
  return std::vector<double>(n, f);
}

// Time left over carries to the next frame: eight frames of 0.005 s make 0.04 s and two steps. A
// stall of 5 s gives 16 steps and not 250, and a scale of 0.5 turns one second into 25. 1/60 isn't
// exact in binary, yet the full 50 steps are due.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    ::testing::Values(StepCase{"exact", Repeat(0.02, 50), 1, 50},
                      StepCase{"sixty_fps_for_a_second", Repeat(1.0 / 60, 60), 1, 50},
                      StepCase{"thirty_fps_for_a_second", Repeat(1.0 / 30, 30), 1, 50},
                      StepCase{"short_frames_accumulate", Repeat(0.005, 8), 1, 2},
                      StepCase{"one_long_frame", {0.1}, 1, 5},
                      StepCase{"stall_is_capped", {5.0}, 1, 16},
                      StepCase{"varying", {0.011, 0.013, 0.04, 0.016, 0.02}, 1, 5},
                      StepCase{"half_speed", Repeat(0.02, 50), 0.5f, 25},
                      StepCase{"frozen", Repeat(0.02, 50), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTest, ClocksFollowScaleAndReality) {
  engine::HeadlessRunner runner;
  auto& t = runner.world().time();
  t.timeScale = 0.5f;
  // Ten frames of 0.1 s at half scale move time by 0.5 s, but realtimeSinceStartup by 1 s.
  runner.Step(10, 0.1);
  EXPECT_NEAR(t.time, 0.5, 1e-9);
  EXPECT_NEAR(t.realtimeSinceStartup, 1.0, 1e-9);
  EXPECT_FLOAT_EQ(t.deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
  EXPECT_EQ(t.frameCount, 10);
}

}  // namespace
