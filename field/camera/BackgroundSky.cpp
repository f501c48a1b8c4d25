/*
 * Applies the sky sprite at Start and shifts each strip left at every MoveCloud.
 */
#include "field/camera/BackgroundSky.h"

#include "platform/engine/Object.h"
#include "platform/video/SpriteRenderer.h"

namespace field {

void BackgroundSky::Start() {
  for (auto& strip : sky)
    if (video::SpriteRenderer* s = strip.Get()) s->SetSprite(targetSprite);
}

void BackgroundSky::MoveCloud() {
  const float step = cloudSpeed * time().deltaTime;
  for (auto& strip : sky) {
    video::SpriteRenderer* s = strip.Get();
    if (!s) continue;
    engine::Vec3& at = s->object().localPosition;
    at.x -= step;
    // Adding the width, not assigning a fixed x, keeps the overshoot: -13.08 becomes 13.04, so the
    // strips hold their spacing.
    if (at.x <= kWrapAt) at.x += kWrapBy;
  }
}

}  // namespace field
