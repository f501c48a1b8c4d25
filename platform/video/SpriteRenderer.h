#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/video/Sprite.h"

namespace video {

// Draws a sprite centred on its pivot at its object's position in the world, in
// the world's sorting order. A negative x in the object's scale flips it.
class SpriteRenderer final : public engine::Component {
 public:
  static constexpr float kPixelsPerUnit = 100;

  Sprite sprite;
  // Multiplied into the sprite; a is the opacity. Tweens fade through SetColor/SetAlpha.
  engine::Color color;
  bool flipX = false;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  // Size in world units before the object's scale; zero takes the image's own size
  // at kPixelsPerUnit (a placeholder is 1 x 1). Art placed by a pivot keeps its own
  // size whatever this says and stands on the foot of this box (its bottom middle).
  engine::Vec2 size;
  engine::Vec2 pivot{0.5f, 0.5f};

  void SetColor(engine::Color c) { color = c; }
  void SetAlpha(float a) { color.a = a; }
  void SetSprite(std::string path) { sprite.path = std::move(path); }
};

}  // namespace video
