/*
 * Checks that the frame an Animator is playing reaches the SpriteRenderer on the same object
 * through AnimatedSprite. Changing a blend parameter and stepping the runner moves the figure from
 * its idle frame to its walk frames, first without and then with a look callback that supplies the
 * sprite.
 */
#include "platform/anim/AnimatedSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/video/SpriteRenderer.h"

namespace anim {
namespace {

// Both axes read DirectionX, so this one parameter moves along the diagonal from idle at (-1, -1)
// to walk at (1, 1). Its default of -1 starts the figure idle.
constexpr const char* kFigure = R"({
  "name": "Figure",
  "parameters": {"DirectionX": -1},
  "clips": {
    "idle": {"length": 0.8, "frames": ["Figure/idle"]},
    "walk": {"length": 0.4, "frames": ["Figure/walk_0", "Figure/walk_1"]}
  },
  "layers": [{"name": "Base", "default": "Move", "states": [
    {"name": "Move", "blend": {"x": "DirectionX", "y": "DirectionX",
      "motions": [{"at": [-1, -1], "clip": "idle"}, {"at": [1, 1], "clip": "walk"}]}}
  ]}]
})";

TEST(AnimatedSpriteTest, TheRendererShowsThePlayingFrameInItsLook) {
  engine::HeadlessRunner runner;
  engine::Object* o = runner.world().CreateObject("Figure");
  auto* renderer = o->AddComponent<video::SpriteRenderer>();
  renderer->sprite = video::Sprite::FromPath("Figure/none", {0.2f, 0.2f, 0.2f, 1});
  auto* animator = o->AddComponent<Animator>();
  animator->SetController(
      std::make_shared<const AnimatorController>(ParseAnimatorController(kFigure, "figure")));
  auto* shown = o->AddComponent<AnimatedSprite>();
  runner.Step(1);
  EXPECT_EQ(renderer->sprite.path, "Figure/idle");
  EXPECT_EQ(renderer->sprite.placeholderColor.r, 0.2f) << "without a look the look stays";

  int looks = 0;
  // Counts its calls, since the renderer's sprite alone would not reveal a repeated lookup.
  shown->look = [&](const std::string& frame) {
    ++looks;
    video::Sprite s = video::Sprite::FromPath(frame, {1, 0, 0, 1});
    s.label = " ";
    return s;
  };
  animator->SetFloat("DirectionX", 1);
  runner.Step(1);
  EXPECT_EQ(renderer->sprite.path, "Figure/walk_0");
  EXPECT_EQ(renderer->sprite.label, " ");
  runner.Step(1);
  EXPECT_EQ(looks, 1) << "a frame still showing is not looked up again";
  // Two frames share 0.4 s, so the second begins 0.2 s in.
  runner.Step(15);  // past half the walk's 0.4 s
  EXPECT_EQ(renderer->sprite.path, "Figure/walk_1");
}

}  // namespace
}  // namespace anim
