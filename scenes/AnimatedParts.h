#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Math.h"
#include "platform/video/Sprite.h"
#include "tables/ArtPaths.h"

namespace anim {
struct AnimatorController;
}
namespace engine {
class Object;
}

// Animated pictures of the field over the art's runs of frames ("<stem>_0" to
// "<stem>_<n-1>", tables/ArtPaths.h), showing placeholder shapes while a frame has no art.
namespace scenes {

// The run's frames under `stem` as a clip, at the run's frame rate; with `seconds`, the
// frames spread over that long instead.
anim::AnimationClip ArtClip(const tables::art::FrameRun& run, const std::string& stem,
                            float seconds = 0);

// A controller of one plain state, "Play", playing the clip.
std::shared_ptr<const anim::AnimatorController> OneClip(anim::AnimationClip clip);

// An animator on the object playing the controller on its sprite renderer; a frame
// without art shows the placeholder of this colour and shape, without a label.
void Animate(engine::Object* o, std::shared_ptr<const anim::AnimatorController> controller,
             engine::Color tint, video::PlaceholderShape shape);

}  // namespace scenes
