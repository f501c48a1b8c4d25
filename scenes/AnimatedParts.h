#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/video/Sprite.h"

namespace anim {
struct AnimatorController;
}
namespace engine {
class Object;
}

// Animated pictures of the field, whose frames follow the art's paths ("<stem>_0" to
// "<stem>_<n-1>") and show placeholder shapes while the art is missing.
namespace scenes {

std::vector<std::string> FramePaths(const std::string& stem, int frames);

// A controller of one plain state, "Play", running the frames once in `seconds` (or
// over and over).
std::shared_ptr<const anim::AnimatorController> OneClip(const std::string& name,
                                                        const std::string& stem, int frames,
                                                        float seconds, bool loop);

// An animator on the object playing the controller on its sprite renderer; a missing
// frame shows the placeholder of this colour and shape, without a label.
void Animate(engine::Object* o, std::shared_ptr<const anim::AnimatorController> controller,
             engine::Color tint, video::PlaceholderShape shape);

}  // namespace scenes
