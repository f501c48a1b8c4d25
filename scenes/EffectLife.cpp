#include "scenes/EffectLife.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"
#include "platform/video/SpriteRenderer.h"

namespace scenes {

void EffectLife::Start() {
  if (auto* sprite = object().GetComponent<video::SpriteRenderer>())
    tween::FadeSprite(*sprite, 0, seconds);
  StartRoutine(Life());
}

engine::Routine EffectLife::Life() {
  co_await engine::Wait(seconds);
  world().Destroy(&object());
}

}  // namespace scenes
