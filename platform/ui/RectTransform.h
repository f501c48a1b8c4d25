#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

// The rectangle of a widget, laid out in its parent's rectangle. Anchors are
// fractions of the parent rectangle (equal anchors pin a point, different ones
// stretch); the pivot is a fraction of the own rectangle; the anchored position
// is the pivot's offset from the anchor point. Units are canvas units: pixels of
// the 1280 x 720 reference on an interface canvas, the canvas's own units on a
// world-space one.
//
// The object's local position stays the truth for where the widget is, so that
// code that moves the object (a stick's knob, a tween) moves the widget; Sync()
// keeps the anchored position when the parent or the anchors change.
class RectTransform : public engine::Component {
 public:
  struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: the bottom-left corner
    bool Contains(engine::Vec2 p) const {
      return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
  };

  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 sizeDelta{100, 100};

  // In the own local space, around the pivot.
  Rect rect() const;
  engine::Vec2 size() const;
  engine::Vec2 anchoredPosition() const;
  void SetAnchoredPosition(engine::Vec2 p);
  // Sets the size whatever the anchors: sizeDelta takes up what they do not give.
  void SetSize(engine::Vec2 s);
  void SetAnchors(engine::Vec2 min, engine::Vec2 max);
  // Fills the parent rectangle, with an inset on every side.
  void Stretch(float inset = 0);

  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<engine::Vec3, 4> WorldCorners() const;
  // Whether a world point lies in the rectangle.
  bool Contains(engine::Vec3 world) const;

  RectTransform* parentRect() const;
  // Moves the object where the anchored position says, after the parent or the
  // anchors changed. Layout passes call it parents first.
  void Sync();

 private:
  engine::Vec2 AnchorReference() const;

  engine::Vec2 anchored_;
  engine::Vec2 written_;    // the local position Sync or SetAnchoredPosition last wrote
  engine::Vec2 reference_;  // the anchor reference at that time
  bool placed_ = false;
};

}  // namespace ui
