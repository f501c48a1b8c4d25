#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/video/Sprite.h"

namespace anim {

// Shows the frame that the animator of its object plays on the object's sprite
// renderer, once a frame after the animation moved on. `look` gives the sprite of a
// frame's path (its placeholder colour, shape and label, for when the art is
// missing); without it the frame's path replaces the renderer's and its look stays.
class AnimatedSprite : public engine::Component {
 public:
  std::function<video::Sprite(const std::string& frame)> look;

  void LateUpdate() override;

 private:
  std::string shown_;
};

}  // namespace anim
