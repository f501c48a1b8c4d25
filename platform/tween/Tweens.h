#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenHandle.h"

// Starting tweens on an object. Every tween runs in game time with the default
// ease (kDefaultEase, out-quad) and plays once, until its handle says otherwise:
//   tween::MoveXBy(bullet, 3.5f, 1.2f).SetEase(tween::Ease::Linear).OnComplete(...);
// Moves act on the object's world position, scales on its local scale; both read
// their start when the tween first runs. Fades and typed text reach their widget
// through the functions given, and belong to the object for killing and lifetime.
namespace video {
class SpriteRenderer;
}

namespace tween {

TweenHandle Move(engine::Object& target, engine::Vec2 to, float duration);  // x and y
TweenHandle MoveBy(engine::Object& target, engine::Vec2 offset, float duration);
TweenHandle MoveX(engine::Object& target, float to, float duration);
TweenHandle MoveXBy(engine::Object& target, float offset, float duration);
TweenHandle Scale(engine::Object& target, engine::Vec3 to, float duration);
TweenHandle Scale(engine::Object& target, float to, float duration);  // every axis
TweenHandle Fade(engine::Object& target, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration);
// The opacity of a sprite renderer, which belongs to the renderer's object.
TweenHandle FadeSprite(video::SpriteRenderer& sprite, float to, float duration);
// Reveals the text from nothing to all of it; the setter is called when the shown
// part grows. Colour and size tags are never split (see RichTextReveal).
TweenHandle TypeText(engine::Object& target, std::function<void(const std::string&)> set,
                     std::string text, float duration);

// Kills every tween of the object; returns how many were running.
int Kill(engine::Object& target);

}  // namespace tween
