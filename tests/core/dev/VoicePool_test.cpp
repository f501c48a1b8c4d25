// The sound test's voice pool: the decay rate from the root finder, the volumes it
// gives, and the voices taken and given back as the clip plays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/dev/NewtonSolver.h"
#include "core/dev/SeClipInfo.h"
#include "core/dev/Test.h"
#include "core/sound/AudioSource.h"
#include "platform/engine/DebugLog.h"
#include "tests/support/GameWorld.h"

namespace {

using core::SeClipInfo;
using Kind = audio::AudioRequest::Kind;

// A Newton step is x - f(x) / f'(x): from 1 it goes to 1.5, then 1.4167, then 1.41422, close to
// the root of 2. Where the slope is 0 the start value comes back unchanged. x * x + 1 has no real
// root, so its steps wander without settling, and the result just has to stay finite.
TEST(NewtonSolver, FindsARootAndNeverDividesByAFlatSlope) {
  auto square = [](double x) { return x * x - 2; };
  auto slope = [](double x) { return 2 * x; };
  EXPECT_NEAR(core::NewtonSolver::Solve(square, slope, 1, 100), std::sqrt(2.0), 1e-5);
  EXPECT_EQ(core::NewtonSolver::Solve(square, slope, 0, 100), 0) << "a slope of 0 at the start";
  EXPECT_EQ(core::NewtonSolver::Solve(square, slope, 1, 0), 1) << "no steps";
  auto noRoot = [](double x) { return x * x + 1; };
  EXPECT_TRUE(std::isfinite(core::NewtonSolver::Solve(noRoot, slope, 0.5, 100)));
}

// Adds up the idle voices alone, so it is the pool's total while nothing is playing.
float Sum(const SeClipInfo& info) {
  float sum = 0;
  for (const auto& v : info.freeVoices) sum += v.volume;
  return sum;
}

TEST(VoicePool, TheVoicesFallOffSoThatTogetherTheyComeToOne) {
  const SeClipInfo four("clip", 4, 0.5f);
  ASSERT_EQ(four.freeVoices.size(), 4u);
  EXPECT_NEAR(Sum(four), 1.0f, 1e-4f);
  // Voice 0 gets the base volume as given; its 0.5 leaves 0.5 for the other three to share in
  // falling amounts.
  EXPECT_FLOAT_EQ(four.freeVoices[0].volume, 0.5f);
  for (size_t k = 1; k < 4; ++k) {
    EXPECT_EQ(four.freeVoices[k].index, static_cast<int>(k));
    EXPECT_LT(four.freeVoices[k].volume, four.freeVoices[k - 1].volume);
  }
  // With a base of 1 the first voice already takes the whole total, so the other 99 together must
  // come to less than 0.0001.
  const SeClipInfo hundred("clip", 100, 1);
  EXPECT_NEAR(Sum(hundred), 1.0f, 1e-4f) << "the test clip's pool";
}

TEST(VoicePool, NoVoiceGetsAVolumeThatIsNotAFiniteNumberOfAtLeastZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    int n;
    float v;
    float sum;  // the pool's total, when it can come to one
  } cases[] = {
      {"v = 1 / n: the rate is 1, where the formula has a 0 / 0", 4, 0.25f, 1},
      {"v = 1 / n for the test clip's pool", 100, 0.01f, 1},
      {"one voice", 1, 1, 1},
      {"a base above 1 would need a negative rate", 2, 2, -1},
      {"a base of 0", 3, 0, -1},
      {"a negative base", 3, -1, -1},
      {"a base that is not a number", 3, nan, -1},
  };
  for (const Case& c : cases) {
    const SeClipInfo info("clip", c.n, c.v);
    EXPECT_TRUE(std::isfinite(info.decayRate)) << c.what;
    for (const auto& voice : info.freeVoices)
      EXPECT_TRUE(std::isfinite(voice.volume) && voice.volume >= 0)
          << c.what << ": voice " << voice.index << " at " << voice.volume;
    // A sum of -1 marks a base for which no total is checked, such as 2, where voice 0 alone would
    // pass one. Those rows still have to give finite volumes that are not negative.
    if (c.sum > 0) {
      EXPECT_NEAR(Sum(info), c.sum, 1e-4f) << c.what;
    }
  }
  EXPECT_TRUE(SeClipInfo("clip", 0, 1).freeVoices.empty());
}

// A world with the sound test on an object whose source plays into the recording output. The clip
// length is set before the first frame, and that frame is run here so that entry() finds the
// clip's pool.
struct Pool : testing_support::GameWorld {
  core::Test* test = nullptr;
  std::vector<std::string> log;

  Pool() {
    engine::Object* o = world().CreateObject("Test");
    o->AddComponent<core::AudioSource>()->output = audio;
    test = o->AddComponent<core::Test>();
    audio->SetClipLength(core::Test::kClip, 0.5f);
    engine::DebugLog::SetSink(
        [this](engine::DebugLog::Level, std::string_view line) { log.emplace_back(line); });
    Step();
  }
  // The sink holds this pool's address, so it has to be removed before log is destroyed; otherwise
  // a later line would be written into a dead object.
  ~Pool() { engine::DebugLog::SetSink({}); }
  const core::SeClipInfo& entry() const { return test->entries.at(core::Test::kClip); }
};

TEST(VoicePool, TheLowestIdleVoicePlaysAndIsIdleAgainAfterTheClip) {
  Pool p;
  const float first = p.entry().freeVoices[0].volume;
  for (int i = 0; i < core::Test::kVoices; ++i)
    ASSERT_TRUE(p.test->PlaySE(core::Test::kClip)) << "voice " << i;
  EXPECT_FALSE(p.test->PlaySE(core::Test::kClip)) << "the 101st at once finds no idle voice";
  EXPECT_EQ(p.audio->Count(Kind::Effect, core::Test::kClip), core::Test::kVoices);
  EXPECT_FLOAT_EQ(p.audio->requests()[0].volume, first) << "voice 0 first, at its volume";
  EXPECT_LT(p.audio->requests()[1].volume, first);
  // The clip lasts 0.5 s: after 0.3 s the voices are still taken, and after 0.6 s they have all
  // come back.
  p.Seconds(0.3);
  EXPECT_FALSE(p.test->PlaySE(core::Test::kClip)) << "still sounding";
  p.Seconds(0.3);
  ASSERT_EQ(p.entry().freeVoices.size(), static_cast<size_t>(core::Test::kVoices));
  EXPECT_TRUE(p.test->PlaySE(core::Test::kClip)) << "free again after the clip's length";
  // The returned voices must be chosen from the lowest index again, whatever order they came back
  // in.
  EXPECT_EQ(p.entry().playingVoices.front().index, 0);
  EXPECT_FLOAT_EQ(p.audio->requests().back().volume, first);
}

TEST(VoicePool, AMissingClipOrNameIsReportedAndPlaysNothing) {
  Pool p;
  p.audio->SetClipLength(core::Test::kClip, 0);  // the clip is not there
  EXPECT_FALSE(p.test->PlaySE(core::Test::kClip));
  EXPECT_FALSE(p.test->PlaySE("Unknown"));
  EXPECT_EQ(p.audio->Count(Kind::Effect, core::Test::kClip), 0);
  // A refused call must not use up a voice, or missing clips would slowly empty the pool.
  EXPECT_EQ(p.entry().freeVoices.size(), static_cast<size_t>(core::Test::kVoices));
  if constexpr (engine::kDevelopmentBuild) {
    // Two calls were refused but one line is expected: the unknown name adds none.
    EXPECT_EQ(p.log, std::vector<std::string>{"SE RPG3_LightMagic2_LightImpact04 is not found."});
  }
}

}  // namespace
