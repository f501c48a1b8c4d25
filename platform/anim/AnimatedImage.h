#pragma once

#include "platform/anim/AnimatedFrame.h"
#include "platform/ui/Image.h"

namespace anim {

// The interface's counterpart of AnimatedSprite: shows the frame that the animator of
// its object plays on the object's image (AnimatedFrame).
class AnimatedImage : public AnimatedFrame<ui::Image> {};

}  // namespace anim
