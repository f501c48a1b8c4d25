#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "platform/tween/RichTextReveal.h"
#include "platform/tween/TweenRunner.h"
#include "platform/video/SpriteRenderer.h"

namespace tween {
namespace {

float Lerp(float from, float to, float k) {
  return from + (to - from) * k;
}

TweenHandle Start(engine::Object& target, float duration, Tween::Begin begin, Tween::Apply apply) {
  auto t = std::make_shared<Tween>(target.ref(), duration, std::move(begin), std::move(apply));
  return TweenRunner::Of(target.world()).Add(std::move(t));
}

struct Span2 {
  engine::Vec2 from, to;
};

// A move of x alone leaves y to whoever else moves the object.
TweenHandle StartMove(engine::Object& target, engine::Vec2 value, bool relative, bool withY,
                      float duration) {
  auto span = std::make_shared<Span2>();
  engine::Ref<engine::Object> ref = target.ref();
  auto begin = [=] {
    span->from = ref->position().xy();
    span->to = relative ? span->from + value : value;
  };
  auto apply = [=](float k) {
    engine::Vec3 p = ref->position();
    p.x = Lerp(span->from.x, span->to.x, k);
    if (withY) p.y = Lerp(span->from.y, span->to.y, k);
    ref->SetPosition(p);
  };
  return Start(target, duration, begin, apply);
}

}  // namespace

TweenHandle Move(engine::Object& target, engine::Vec2 to, float duration) {
  return StartMove(target, to, false, true, duration);
}

TweenHandle MoveBy(engine::Object& target, engine::Vec2 offset, float duration) {
  return StartMove(target, offset, true, true, duration);
}

TweenHandle MoveX(engine::Object& target, float to, float duration) {
  return StartMove(target, {to, 0}, false, false, duration);
}

TweenHandle MoveXBy(engine::Object& target, float offset, float duration) {
  return StartMove(target, {offset, 0}, true, false, duration);
}

TweenHandle Scale(engine::Object& target, engine::Vec3 to, float duration) {
  auto from = std::make_shared<engine::Vec3>();
  engine::Ref<engine::Object> ref = target.ref();
  auto begin = [=] { *from = ref->localScale; };
  auto apply = [=](float k) {
    ref->localScale = {Lerp(from->x, to.x, k), Lerp(from->y, to.y, k), Lerp(from->z, to.z, k)};
  };
  return Start(target, duration, begin, apply);
}

TweenHandle Scale(engine::Object& target, float to, float duration) {
  return Scale(target, engine::Vec3{to, to, to}, duration);
}

TweenHandle Fade(engine::Object& target, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration) {
  auto from = std::make_shared<float>(to);
  auto begin = [=] {
    if (get) *from = get();
  };
  auto apply = [=](float k) {
    if (set) set(Lerp(*from, to, k));
  };
  return Start(target, duration, begin, apply);
}

TweenHandle FadeSprite(video::SpriteRenderer& sprite, float to, float duration) {
  auto ref = sprite.ref<video::SpriteRenderer>();
  return Fade(
      sprite.object(), [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      to, duration);
}

TweenHandle TypeText(engine::Object& target, std::function<void(const std::string&)> set,
                     std::string text, float duration) {
  struct Typing {
    RichTextReveal reveal;
    size_t shown = SIZE_MAX;
  };
  auto typing = std::make_shared<Typing>(Typing{RichTextReveal(std::move(text))});
  auto apply = [=](float k) {
    auto count = typing->reveal.visibleCount();
    auto n = static_cast<size_t>(std::floor(k * static_cast<float>(count) + 1e-4f));
    if (n == typing->shown) return;
    typing->shown = n;
    if (set) set(typing->reveal.Prefix(n));
  };
  return Start(target, duration, nullptr, apply);
}

int Kill(engine::Object& target) {
  return TweenRunner::Of(target.world()).Kill(target);
}

}  // namespace tween
