#pragma once

#include "platform/anim/AnimatedFrame.h"
#include "platform/video/SpriteRenderer.h"

namespace anim {

// Shows the frame that the animator of its object plays on the object's sprite
// renderer (AnimatedFrame).
class AnimatedSprite : public AnimatedFrame<video::SpriteRenderer> {};

}  // namespace anim
