/*
 * Drives an Animator through a headless runner and checks which state and clip it plays and how
 * far along it is. Parameters choose a clip inside the blend state, Play changes the state, and
 * stepping frames moves the normalised time, in which 1 is one full length of the clip playing.
 * Further tests ask a clip directly for its frame at a given time.
 */
#include "platform/anim/Animator.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRunner.h"

namespace anim {
namespace {

constexpr double kFrame = 0.125;  // exact in binary, so times add up without drift

// Leaves loop and frameRate at their defaults, which the clip test below relies on: such a clip
// repeats and spreads its frames evenly over its length.
AnimationClip Clip(std::string name, float length, std::vector<std::string> frames = {}) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.frames = std::move(frames);
  return c;
}

// The shape of the game's figures: a "Move" blend over "DirectionX" and "DirectionY"
// whose poses sit at points, and a plain "Effect" state.
std::shared_ptr<const AnimatorController> Figure(std::string name = "Figure",
                                                 float idleLength = 1.0f) {
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);
  c->parameters = {{"DirectionX", 0}, {"DirectionY", 0}};
  AnimatorState move;
  move.name = "Move";
  move.blendX = "DirectionX";
  move.blendY = "DirectionY";
  // The order matters: idle comes first and so wins when the parameters are as near to several
  // points. With both at their default of 0, the figure therefore idles.
  move.motions = {{{-1, 0}, Clip("idle", idleLength)},
                  {{1, 0}, Clip("walk", 0.5f)},
                  {{0, 1}, Clip("jump", 2.0f)},
                  {{0, -1}, Clip("attack", 0.25f)}};
  AnimatorState effect;
  effect.name = "Effect";
  effect.clip = Clip("effect", 0.5f);
  // Move is state 0 and the layer's default; Effect is state 1. Tests below use these indices.
  c->layers = {{"Base", {move, effect}, 0}};
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* o = runner.world().CreateObject("Figure");
    animator = o->AddComponent<Animator>();
    animator->SetController(Figure());
  }
  // Counted in clip lengths, not seconds: 0.25 s of a 0.5 s clip reads as 0.5.
  double Time() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }

  engine::HeadlessRunner runner;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, NormalisedTimeRunsInGameTimeAndOnPastOne) {
  animator->SetFloat("DirectionX", -1);  // idle, 1 s long
  runner.Step(11, kFrame);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Move");
  // Eleven frames of 0.125 s make 1.375 lengths of a 1 s clip; the value is not wrapped back at 1.
  EXPECT_DOUBLE_EQ(Time(), 11 * kFrame);
  EXPECT_GT(Time(), 1.0);

  // With game time stopped, eight more frames add nothing.
  runner.world().time().timeScale = 0;
  runner.Step(8, kFrame);
  EXPECT_DOUBLE_EQ(Time(), 11 * kFrame);
}

TEST_F(AnimatorTest, PlayingFromTheStartRestartsTheState) {
  runner.Step(8, kFrame);  // 1 s of the idle pose
  ASSERT_DOUBLE_EQ(Time(), 1.0);

  animator->Play("Move");  // already playing: goes on
  EXPECT_DOUBLE_EQ(Time(), 1.0);

  // Giving a start time forces the jump even to the state already playing; leaving it out, as
  // above, does not restart it.
  animator->Play("Move", 0, 0.0);
  EXPECT_DOUBLE_EQ(Time(), 0.0);
  runner.Step(2, kFrame);
  EXPECT_DOUBLE_EQ(Time(), 2 * kFrame);

  animator->Play("Effect", 0, 0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Effect"));
  EXPECT_DOUBLE_EQ(Time(), 0.5);

  animator->Play("Move");  // another state: starts at 0
  EXPECT_DOUBLE_EQ(Time(), 0.0);
}

// The nearest point wins, with no mixing: (0.9, 0.2) is far closer to walk at (1, 0) than to jump
// at (0, 1), so it takes walk's full length of 0.5 s.
TEST_F(AnimatorTest, TheBlendPlaysTheNearestClip) {
  struct Case {
    float x, y;
    const char* clip;
    float length;
  } cases[] = {
      {-1, 0, "idle", 1.0f},    {1, 0, "walk", 0.5f},       {0, 1, "jump", 2.0f},
      {0, -1, "attack", 0.25f}, {0.9f, 0.2f, "walk", 0.5f}, {-0.2f, 0.9f, "jump", 2.0f},
      {0, 0, "idle", 1.0f},  // all four equally near: the first listed wins
  };
  const AnimatorState& move = animator->controller()->layers[0].states[0];
  for (const Case& c : cases) {
    animator->SetFloat("DirectionX", c.x);
    animator->SetFloat("DirectionY", c.y);
    EXPECT_EQ(move.Motion(c.x, c.y).name, c.clip) << c.x << "," << c.y;
    // The state info follows the parameters at once, without a frame in between.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, c.length) << c.clip;
  }
}

// What carries over is the fraction of the clip, not the seconds. Half of idle becomes half of
// walk, and the next 0.25 s adds 0.25 / 0.5, which brings the time to 1.0.
TEST_F(AnimatorTest, TheStateKeepsItsTimeWhenTheBlendChangesClip) {
  animator->SetFloat("DirectionX", -1);  // idle, 1 s
  runner.Step(4, kFrame);
  ASSERT_DOUBLE_EQ(Time(), 0.5);
  animator->SetFloat("DirectionX", 1);  // walk, 0.5 s: twice as fast from here
  runner.Step(2, kFrame);
  EXPECT_DOUBLE_EQ(Time(), 0.5 + 2 * kFrame / 0.5);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsAgainAndKeepsSharedParameters) {
  animator->SetFloat("DirectionY", -1);
  animator->Play("Effect", 0, 0.0);
  runner.Step(2, kFrame);
  auto before = animator->controller();

  animator->SetController(before);  // the same one: nothing changes
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Effect"));
  EXPECT_DOUBLE_EQ(Time(), 2 * kFrame / 0.5);

  // A different controller goes back to its default state at time 0, but a parameter it also
  // declares keeps its value: DirectionY stays -1 although the new default is 0.
  animator->SetController(Figure("Costume", 4.0f));
  EXPECT_EQ(animator->controller()->name, "Costume");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Move"));
  EXPECT_DOUBLE_EQ(Time(), 0.0);
  EXPECT_FLOAT_EQ(animator->GetFloat("DirectionY"), -1);

  // Without a controller the queries give empty names instead of failing.
  animator->SetController(nullptr);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "");
  EXPECT_EQ(animator->currentSprite(), "");
}

// The controller has one layer and no "Speed". Playing an unknown state or layer leaves the
// current one running, and setting an undeclared parameter does not create it, so it reads 0.
TEST_F(AnimatorTest, UnknownNamesAndLayersChangeNothing) {
  runner.Step(3, kFrame);
  double t = Time();
  animator->Play("Nowhere", 0, 0.0);
  animator->Play("Effect", 3, 0.0);
  animator->SetFloat("Speed", 5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Move"));
  EXPECT_DOUBLE_EQ(Time(), t);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).name, "");
}

// Time spent disabled is not counted, and enabling the component lets the state move on again.
TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
  runner.Step(3, kFrame);
  double t = Time();
  animator->SetEnabled(false);
  runner.Step(4, kFrame);
  EXPECT_DOUBLE_EQ(Time(), t);
  animator->SetEnabled(true);
  runner.Step(1, kFrame);
  EXPECT_GT(Time(), t);
}

TEST(AnimationClipTest, FramesFollowTheNormalisedTime) {
  AnimationClip spread = Clip("spread", 1.0f, {"a", "b", "c", "d"});
  AnimationClip rated = spread;
  // Four frames at this rate take 2 s, twice the clip's length, so the sequence runs over two
  // lengths: time 1.0 shows "c" and only 2.0 is back at "a".
  rated.frameRate = 2;  // 2 frames a second over a clip of 1 s
  AnimationClip held = spread;
  held.loop = false;
  // For the spread clip 0.74 of four frames is 2.96, so the third, "c", shows, and 1.5 wraps to
  // the middle, "c" again. The clip that does not loop holds its last frame past the end, and a
  // negative time gives the first.
  struct Case {
    const AnimationClip* clip;
    double time;
    const char* sprite;
  } cases[] = {
      {&spread, 0.0, "a"},  {&spread, 0.25, "b"}, {&spread, 0.74, "c"}, {&spread, 0.99, "d"},
      {&spread, 1.0, "a"},  {&spread, 1.5, "c"},  {&rated, 0.49, "a"},  {&rated, 0.5, "b"},
      {&rated, 1.0, "c"},   {&rated, 2.0, "a"},   {&held, 0.75, "d"},   {&held, 3.0, "d"},
      {&spread, -1.0, "a"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.clip->SpriteAt(c.time), c.sprite) << c.clip->name << " at " << c.time;
  EXPECT_EQ(Clip("bare", 1.0f).SpriteAt(0.5), "");
}

TEST_F(AnimatorTest, TheCurrentSpriteComesFromTheClipPlaying) {
  // Copied because Figure() hands out a const controller; the copy can be edited before the
  // animator gets it.
  auto c = std::make_shared<AnimatorController>(*Figure());
  c->layers[0].states[1].clip = Clip("effect", 0.5f, {"Effect/0", "Effect/1"});
  animator->SetController(c);
  EXPECT_EQ(animator->currentSprite(), "");  // the blend's clips have no frames
  animator->Play("Effect", 0, 0.0);
  EXPECT_EQ(animator->currentSprite(), "Effect/0");
  // Moves the time by hand, without the runner: 0.25 s is half of the 0.5 s clip, where the second
  // of its two frames begins.
  animator->Advance(0.25f);
  EXPECT_EQ(animator->currentSprite(), "Effect/1");
}

}  // namespace
}  // namespace anim
