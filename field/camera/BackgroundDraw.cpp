/*
 * Puts one sprite on each live renderer at Start, reading targetSprite just that once.
 */
#include "field/camera/BackgroundDraw.h"

#include "platform/video/SpriteRenderer.h"

namespace field {

void BackgroundDraw::Start() {
  for (auto& image : backgroundImage)
    if (video::SpriteRenderer* s = image.Get()) s->SetSprite(targetSprite);
}

}  // namespace field
