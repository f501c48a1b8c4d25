#include "scenes/AnimatedParts.h"

#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Object.h"

namespace scenes {

std::vector<std::string> FramePaths(const std::string& stem, int frames) {
  std::vector<std::string> paths;
  for (int i = 0; i < frames; ++i) paths.push_back(stem + "_" + std::to_string(i));
  return paths;
}

std::shared_ptr<const anim::AnimatorController> OneClip(const std::string& name,
                                                        const std::string& stem, int frames,
                                                        float seconds, bool loop) {
  auto controller = std::make_shared<anim::AnimatorController>();
  controller->name = name;
  anim::AnimatorState play;
  play.name = "Play";
  play.clip.name = name;
  play.clip.length = seconds;
  play.clip.loop = loop;
  play.clip.frames = FramePaths(stem, frames);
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
