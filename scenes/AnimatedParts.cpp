/*
 * Turns a run of numbered art frames into something an object can play: ArtClip makes the clip,
 * OneClip wraps it in a controller, and Animate puts that controller and a sprite lookup on the
 * object.
 */
#include "scenes/AnimatedParts.h"

#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Object.h"

namespace scenes {

namespace art = tables::art;

anim::AnimationClip ArtClip(const art::FrameRun& run, const std::string& stem, float seconds) {
  anim::AnimationClip clip;
  clip.name = std::string(run.name);
  clip.loop = run.loop;
  clip.frameRate = seconds > 0 ? 0 : run.frameRate;
  // A run of 8 frames at 10 per second lasts 0.8 seconds; with `seconds` 2 the length is 2 and the
  // rate is 0. Without `seconds`, the run's rate is a divisor and must not be zero.
  clip.length = seconds > 0 ? seconds : static_cast<float>(run.frames) / run.frameRate;
  for (int i = 0; i < run.frames; ++i) clip.frames.push_back(art::Frame(stem, i));
  return clip;
}

std::shared_ptr<const anim::AnimatorController> OneClip(anim::AnimationClip clip) {
  auto controller = std::make_shared<anim::AnimatorController>();
  controller->name = clip.name;
  anim::AnimatorState play;
  play.name = "Play";
  play.clip = std::move(clip);
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(play));
  controller->layers.push_back(std::move(layer));
  return controller;
}

void Animate(engine::Object* o, std::shared_ptr<const anim::AnimatorController> controller,
             engine::Color tint, video::PlaceholderShape shape) {
  o->AddComponent<anim::Animator>()->SetController(std::move(controller));
  o->AddComponent<anim::AnimatedSprite>()->look = [tint, shape](const std::string& frame) {
    video::Sprite s = video::Sprite::FromPath(frame, tint);
    s.shape = shape;
    s.label = " ";
    return s;
  };
}

}  // namespace scenes
