/*
 * Runs tweens in a headless engine and checks the values they write, the order of their calls and
 * how they end. A tween is started on an object and set up through the handle it returns; the
 * TweenRunner in the world then advances it as frames are stepped. Nothing moves between steps, so
 * a test can predict each value from the number of frames. Many tests share a 1 s tween, which
 * takes four frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRunner.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

namespace tween {
namespace {

constexpr double kFrame = 0.25;  // exact in binary, so elapsed times add up exactly

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runner goes into the world before a test starts its first tween.
    TweenRunner::Install(runner.world());
    box = runner.world().CreateObject("Box");
  }
  void Step(int frames = 1) { runner.Step(frames, kFrame); }
  engine::World& world() { return runner.world(); }

  engine::HeadlessRunner runner;
  // Made and destroyed through the world, so a test must not delete it or use it after Destroy.
  engine::Object* box = nullptr;
};

TEST_F(TweenTest, MoveXChangesOnlyXAndReadsItsStartWhenItFirstRuns) {
  box->localPosition = {1, 2, 3};
  auto h = MoveX(*box, 3, 1).SetEase(Ease::Linear);
  box->localPosition = {2, 5, 3};  // moved before the first tween phase: the start follows
  Step();
  // A quarter of the way from the new start 2 to 3 is 2.25. Counted from the old start 1 it would
  // be 1.5.
  EXPECT_EQ(box->position(), (engine::Vec3{2.25f, 5, 3}));
  box->localPosition.y = 7;  // someone else moves y meanwhile
  Step(3);
  // y is still 7 because MoveX leaves the other axes alone in each frame, not just at its start.
  EXPECT_EQ(box->position(), (engine::Vec3{3, 7, 3}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, MovesToAPointOrByAnOffset) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    TweenHandle (*start)(engine::Object&);
    engine::Vec3 end;
  } cases[] = {
      {"Move",
       [](engine::Object& o) {
         return Move(o, {4, -2}, 1);
       },
       {4, -2, 9}},
      {"MoveBy",
       [](engine::Object& o) {
         return MoveBy(o, {4, -2}, 1);
       },
       {5, -1, 9}},
      {"MoveX", [](engine::Object& o) { return MoveX(o, 4, 1); }, {4, 1, 9}},
      {"MoveXBy", [](engine::Object& o) { return MoveXBy(o, -3.5f, 1); }, {-2.5f, 1, 9}},
  };
  // The targets of Move and MoveBy give no z, and the 9 must survive. InOutQuad is at one half
  // when half the time has gone, so two frames reach the midpoint: for MoveXBy that is 1 + (-2.5 -
  // 1) / 2 = -0.75.
  for (const Case& c : cases) {
    box->localPosition = {1, 1, 9};
    c.start(*box).SetEase(Ease::InOutQuad);
    Step(2);
    engine::Vec3 half = box->position();
    EXPECT_FLOAT_EQ(half.x, 1 + (c.end.x - 1) / 2) << c.name;
    EXPECT_FLOAT_EQ(half.y, 1 + (c.end.y - 1) / 2) << c.name;
    Step(2);
    EXPECT_EQ(box->position(), c.end) << c.name;
  }
}

TEST_F(TweenTest, MovesActOnTheWorldPosition) {
  engine::Object* parent = world().CreateObject("Parent");
  // With the parent at x 10, reaching 12 in the world means a local x of 2.
  parent->localPosition = {10, 0};
  box->SetParent(parent, false);
  Move(*box, {12, 1}, 0.5f);
  Step(2);
  EXPECT_EQ(box->position(), (engine::Vec3{12, 1}));
  EXPECT_EQ(box->localPosition, (engine::Vec3{2, 1}));
}

TEST_F(TweenTest, ScaleAndFadeUseTheirEase) {
  // z starts apart from x and y to show that each axis runs from its own start. InQuad is 0.25 at
  // half time, so x goes to 1 + 0.25 * 1 = 1.25 and z to 0 + 0.25 * 2 = 0.5.
  box->localScale = {1, 1, 0};
  Scale(*box, 2, 1).SetEase(Ease::InQuad);
  float alpha = 1;
  // The faded value belongs to the caller and is reached through the two functions. The lambdas
  // hold a reference to alpha, so it must outlive the tween.
  Fade(
      *box, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1)
      .SetEase(Ease::InQuad);
  Step(2);
  EXPECT_EQ(box->localScale, (engine::Vec3{1.25f, 1.25f, 0.5f}));
  EXPECT_FLOAT_EQ(alpha, 0.75f);
  Step(2);
  EXPECT_EQ(box->localScale, (engine::Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  MoveX(*box, 1, 1);
  Step(2);
  EXPECT_FLOAT_EQ(box->position().x, Evaluate(kDefaultEase, 0.5f));
  EXPECT_FLOAT_EQ(box->position().x, 0.75f);
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroWhileRealTimeGoesOn) {
  engine::Object* other = world().CreateObject("Other");
  auto game = MoveX(*box, 1, 1).SetEase(Ease::Linear);
  bool realDone = false;
  auto real =
      MoveX(*other, 1, 1).SetEase(Ease::Linear).SetRealTime().OnComplete([&] { realDone = true; });
  Step();
  // Both tweens have done a quarter by now. The next three frames finish the one on real time and
  // add nothing to the one on game time.
  world().time().timeScale = 0;
  Step(3);
  EXPECT_FLOAT_EQ(box->position().x, 0.25f);
  EXPECT_FLOAT_EQ(other->position().x, 1);
  EXPECT_TRUE(realDone);
  EXPECT_TRUE(game.IsActive());
  EXPECT_FALSE(real.IsActive());

  // At half speed two frames add 2 * 0.25 * 0.5 = 0.25 s, which takes the game tween from 0.25 to
  // 0.5.
  world().time().timeScale = 0.5f;
  Step(2);
  EXPECT_FLOAT_EQ(box->position().x, 0.5f);
}

TEST_F(TweenTest, LoopsGoBackAndForth) {
  struct Case {
    int passes;
    int frames;  // of 0.25 s, over a tween of 1 s from 0 to 1, linear
    float x;
    bool active;
  } cases[] = {
      {1, 2, 0.5f, true}, {1, 4, 1, false},      {1, 9, 1, false},    {2, 4, 1, true},
      {2, 6, 0.5f, true}, {2, 8, 0, false},      {3, 10, 0.5f, true}, {3, 12, 1, false},
      {-1, 8, 0, true},   {-1, 21, 0.75f, true}, {-1, 400, 0, true},  {0, 4, 1, false},
  };
  // Even passes run backward. Two passes after 6 frames are 1.5 s in, halfway back at 0.5; endless
  // passes after 21 frames are 5.25 s in, a quarter into the sixth pass, at 0.75. Minus one never
  // completes, and zero passes behaves like one.
  for (const Case& c : cases) {
    box->localPosition = {};
    int completions = 0;
    auto h = MoveX(*box, 1, 1).SetEase(Ease::Linear).SetLoops(c.passes).OnComplete([&] {
      ++completions;
    });
    Step(c.frames);
    EXPECT_FLOAT_EQ(box->position().x, c.x) << c.passes << " passes, " << c.frames << " frames";
    EXPECT_EQ(h.IsActive(), c.active) << c.passes << " passes, " << c.frames << " frames";
    EXPECT_EQ(completions, c.active ? 0 : 1) << c.passes << " passes, " << c.frames;
    // Stops the endless tweens before the next case; their callback also refers to a counter that
    // dies with this pass of the loop.
    Kill(*box);
  }
}

TEST_F(TweenTest, ABackwardPassRunsTheEaseBackward) {
  MoveX(*box, 1, 1).SetEase(Ease::InQuad).SetLoops(2);
  Step(5);  // a quarter into the way back
  // The way back retraces the curve: a quarter in, it reads the ease at 0.75 and gives 0.5625.
  // Easing the way back afresh would give 1 - 0.0625 = 0.9375.
  EXPECT_FLOAT_EQ(box->position().x, Evaluate(Ease::InQuad, 0.75f));
}

TEST_F(TweenTest, UpdateAndCompletionCallbacks) {
  std::vector<std::string> calls;
  MoveX(*box, 1, 0.75f)
      .OnUpdate([&] { calls.push_back("update " + std::to_string(box->position().x)); })
      .OnComplete([&] { calls.push_back("complete"); });
  // The tween lasts three frames, so three updates and one completion make four calls; the two
  // extra frames must add none.
  Step(5);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[2], "update 1.000000");  // the last write comes before the completion
  EXPECT_EQ(calls[3], "complete");
}

TEST_F(TweenTest, ACompletionCanChainTheNextStep) {
  float alpha = 0;
  auto get = [&] { return alpha; };
  auto set = [&](float a) { alpha = a; };
  std::vector<float> seen;
  // The second fade is started from inside the completion of the first, while the runner is still
  // at work on its tweens.
  Fade(*box, get, set, 1, 0.5f).OnComplete([&] {
    seen.push_back(alpha);
    Fade(*box, get, set, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] { seen.push_back(alpha); });
  });
  Step(2);
  EXPECT_EQ(seen, std::vector<float>{1});
  Step();  // the chained fade starts in the next frame
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  Step();
  EXPECT_EQ(seen, (std::vector<float>{1, 0}));
}

TEST_F(TweenTest, KillingOneTweenStopsItWithoutCompletion) {
  bool completed = false;
  auto h = MoveX(*box, 1, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Step();
  // The box stays where the first frame left it, at 0.25; a kill does not jump to the end.
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  Step(8);
  EXPECT_FLOAT_EQ(box->position().x, 0.25f);
  EXPECT_FALSE(completed);
  h.Kill();  // a second kill, and settings on a dead tween, do nothing
  // The handle can still be used after the kill, but a completion set now is not called.
  h.SetEase(Ease::InQuad).OnComplete([&] { completed = true; });
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillingByObjectStopsOnlyThatObjectsTweens) {
  engine::Object* other = world().CreateObject("Other");
  float alpha = 1;
  MoveX(*box, 1, 1);
  Scale(*box, 2, 1);
  Fade(
      *box, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1);
  auto kept = MoveX(*other, 1, 1).SetEase(Ease::Linear);
  Step();
  engine::Vec3 frozenPosition = box->position();
  float frozenAlpha = alpha;

  // The fade counts as the box's although it writes a variable outside, because a tween belongs to
  // the object it was started on. The second call finds nothing left to stop.
  EXPECT_EQ(Kill(*box), 3);
  EXPECT_EQ(Kill(*box), 0);
  Step(2);
  EXPECT_EQ(box->position(), frozenPosition);
  EXPECT_FLOAT_EQ(alpha, frozenAlpha);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FLOAT_EQ(other->position().x, 0.75f);
}

TEST_F(TweenTest, ACallbackMayKillEveryTweenOfItsObject) {
  int updates = 0;
  MoveX(*box, 1, 1).OnUpdate([&] {
    ++updates;
    // Kills the tween whose callback is running as well as the scale started after it, so the
    // runner must cope with tweens ending in the middle of a frame.
    Kill(*box);
  });
  auto second = Scale(*box, 2, 1);
  Step(3);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, ATweenEndsWithItsObject) {
  int updates = 0;
  bool completed = false;
  auto h = MoveX(*box, 1, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
  Step();
  world().Destroy(box);
  // The handle turns inactive at once, before another frame is stepped, and can still be asked
  // once the object is gone.
  EXPECT_FALSE(h.IsActive());
  Step(8);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(TweenRunner::Of(world()).activeCount(), 0);
}

TEST_F(TweenTest, TypedTextGrowsToTheWholeTextWithTagsKept) {
  const std::string text = "<color=#FF0000>Hi</color> 용사";
  std::vector<std::string> shown;
  TypeText(
      *box, [&](const std::string& s) { shown.push_back(s); }, text, 1)
      .SetEase(Ease::Linear);
  // The visible count is rounded down, so 1.25 characters show one. The closing tag is added to a
  // cut inside the colour, so no text is shown with a tag left open.
  Step(4);
  // Five characters over 1 s in frames of 0.25 s: 1.25, 2.5, 3.75 and 5 characters.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"<color=#FF0000>H</color>", "<color=#FF0000>Hi</color>",
                                      "<color=#FF0000>Hi</color> ", text}));
}

TEST_F(TweenTest, TweensRunAfterUpdateAndBeforeLateUpdate) {
  // Records where the box stands before and after the tween phase of each frame. The first Update
  // still sees 0, while LateUpdate in the same frame already sees 0.5.
  struct Watch : engine::Component {
    std::vector<float> inUpdate, inLate;
    void Update() override { inUpdate.push_back(object().position().x); }
    void LateUpdate() override { inLate.push_back(object().position().x); }
  };
  auto* watch = box->AddComponent<Watch>();
  MoveX(*box, 1, 0.5f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_EQ(watch->inUpdate, (std::vector<float>{0, 0.5f}));
  EXPECT_EQ(watch->inLate, (std::vector<float>{0.5f, 1}));
}

TEST_F(TweenTest, TheRunnerIsFoundOrInstalledOnceAndSurvivesLoads) {
  // Of() and Install() must give the same object, since the fixture has already installed a
  // runner.
  EXPECT_EQ(&TweenRunner::Of(world()), &TweenRunner::Install(world()));
  world().RegisterScene("Next", [](engine::World&) {});
  world().LoadSceneNow("Next");
  // A new object is made after the load instead of relying on the box from before. The tween on it
  // runs without another Install, so the runner must have outlived the scene change.
  engine::Object* fresh = world().CreateObject("Fresh");
  MoveX(*fresh, 1, 0.25f);
  Step();
  EXPECT_FLOAT_EQ(fresh->position().x, 1);
}

}  // namespace
}  // namespace tween
