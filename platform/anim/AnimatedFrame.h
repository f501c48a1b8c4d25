#pragma once

#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/video/Sprite.h"

namespace anim {

// Shows the frame that the animator of its object plays on the object's `Target` (a
// sprite renderer or an interface image: anything with a `sprite` and SetSprite), once
// a frame after the animation moved on. `look` gives the sprite of a frame's path (its
// placeholder colour, shape and label, for when the art is missing); without it the
// frame's path replaces the target's and its look stays.
template <class Target>
class AnimatedFrame : public engine::Component {
 public:
  std::function<video::Sprite(const std::string& frame)> look;

  void LateUpdate() override {
    const Animator* animator = object().template GetComponent<Animator>();
    auto* target = object().template GetComponent<Target>();
    if (!animator || !target) return;
    const std::string& frame = animator->currentSprite();
    if (frame.empty() || frame == shown_) return;
    shown_ = frame;
    if (look)
      target->sprite = look(frame);
    else
      target->SetSprite(frame);
  }

 private:
  std::string shown_;
};

}  // namespace anim
