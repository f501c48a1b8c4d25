/*
 * Feeds JSON text to the animator controller parser and checks both what it builds and how it
 * refuses bad data. A good document yields parameters, clips, layers and states linked by name; a
 * bad one raises AnimationDataError with the source name and the place of the fault. Loading from
 * a path reports a missing file with the same exception.
 */
#include "platform/anim/AnimatorControllerLoader.h"

#include <string>

#include <gtest/gtest.h>

namespace anim {
namespace {

// Covers the ways to give a clip its length: stated, or worked out from frameRate and the number
// of frames. "effect" has no frames and so must state it. The default is the second state, so a
// parser that ignored "default" and took the first would be noticed.
constexpr const char* kFigure = R"({
  "name": "Player",
  "parameters": {"DirectionX": -1, "DirectionY": 0},
  "clips": {
    "idle": {"length": 0.8, "frames": ["Player/idle_0", "Player/idle_1"]},
    "walk": {"frameRate": 10, "frames": ["Player/walk_0", "Player/walk_1", "Player/walk_2"]},
    "effect": {"length": 0.5, "loop": false}
  },
  "layers": [{"name": "Base", "default": "Move", "states": [
    {"name": "Effect", "clip": "effect"},
    {"name": "Move", "blend": {"x": "DirectionX", "y": "DirectionY",
      "motions": [{"at": [-1, 0], "clip": "idle"}, {"at": [1, 0], "clip": "walk"}]}}
  ]}]
})";

TEST(AnimatorControllerLoaderTest, ReadsStatesClipsAndParameters) {
  AnimatorController c = ParseAnimatorController(kFigure, "Player.json");
  EXPECT_EQ(c.name, "Player");
  ASSERT_EQ(c.parameters.size(), 2u);
  EXPECT_EQ(c.parameters[0].name, "DirectionX");  // declared order is kept
  EXPECT_FLOAT_EQ(c.parameters[0].defaultValue, -1);
  ASSERT_EQ(c.layers.size(), 1u);
  EXPECT_EQ(c.layers[0].defaultState, c.FindState(0, "Move"));
  const AnimatorState& move = c.layers[0].states[1];
  ASSERT_TRUE(move.isBlend());
  EXPECT_EQ(move.blendX, "DirectionX");
  // Asking at a motion's own point gives that motion's clip.
  EXPECT_FLOAT_EQ(move.Motion(-1, 0).length, 0.8f);
  EXPECT_FLOAT_EQ(move.Motion(1, 0).length, 0.3f);  // three frames at 10 a second
  EXPECT_EQ(move.Motion(1, 0).frames[2], "Player/walk_2");
  EXPECT_FALSE(c.layers[0].states[0].clip.loop);
}

// Where a document has several faults, the expected one shows the reading order: clips come before
// layers, so an empty clip is reported ahead of the empty layer list. In the last case the
// motion's point is reported although "X" is not declared either.
TEST(AnimatorControllerLoaderTest, BadDataIsRefusedWithItsPlace) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {"{", "is not a JSON object"},
      {R"({"layers": []})", "needs \"clips\""},
      {R"({"clips": {"a": {}}, "layers": []})", "clips.a: needs \"length\""},
      {R"({"clips": {"a": {"length": 0}}, "layers": []})", "clips.a.length: must be above 0"},
      {R"({"clips": {"a": {"length": 1, "frames": [3]}}, "layers": []})", "clips.a.frames[0]"},
      {R"({"clips": {}, "layers": []})", "has no layer"},
      {R"({"clips": {}, "layers": [{"states": [{"name": "S", "clip": "b"}]}]})",
       "layers[0].states[0].clip: unknown clip \"b\""},
      {R"({"clips": {"a": {"length": 1}}, "layers": [{"default": "T",
          "states": [{"name": "S", "clip": "a"}]}]})",
       "layers[0].default: unknown state \"T\""},
      {R"({"clips": {"a": {"length": 1}}, "layers": [{"states": [{"name": "S",
          "blend": {"x": "X", "y": "Y", "motions": [{"at": [0, 0], "clip": "a"}]}}]}]})",
       "unknown parameter \"X\""},
      {R"({"clips": {"a": {"length": 1}}, "layers": [{"states": [{"name": "S",
          "blend": {"x": "X", "y": "Y", "motions": [{"at": [0], "clip": "a"}]}}]}]})",
       "motions[0].at: needs two numbers"},
  };
  for (const Case& c : cases) {
    try {
      ParseAnimatorController(c.json, "bad.json");
      // Reached only if the parser returned; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const AnimationDataError& e) {
      std::string message = e.what();
      // Searching backwards from position 0 can only match at the start, so this demands the
      // source name as a prefix.
      EXPECT_EQ(message.rfind("bad.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

// Callers can catch one exception type for both a missing file and bad content.
TEST(AnimatorControllerLoaderTest, AMissingFileIsAnError) {
  EXPECT_THROW(LoadAnimatorController("/nonexistent/quomb/anim.json"), AnimationDataError);
}

}  // namespace
}  // namespace anim
