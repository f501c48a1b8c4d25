#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

class RectTransform;
struct WidgetDraw;

// A widget that draws something in its rectangle: an image or a text.
class Graphic : public engine::Component {
 public:
  // Multiplied into what is drawn; a is the opacity. Tweens fade through SetColor/SetAlpha.
  engine::Color color;
  // Whether pointers hit it.
  bool raycastTarget = true;

  void SetColor(engine::Color c) { color = c; }
  void SetAlpha(float a) { color.a = a; }

  // Set by a button's colour states; multiplied into color when drawn.
  engine::Color tint;

  RectTransform* rectTransform() const;
  virtual void AppendDraw(WidgetDraw& draw) const = 0;
};

}  // namespace ui
