/*
 * Works out a widget's rectangle from its parents on demand and writes its position into the
 * object. Sizes and anchor points are computed up the chain of parent rectangles at each call;
 * what is kept is the last placement. By comparing the object with that placement, the code tells
 * its own writes from moves made elsewhere.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Object.h"

namespace ui {

RectTransform* RectTransform::parentRect() const {
  engine::Object* p = object().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

engine::Vec2 RectTransform::size() const {
  RectTransform* parent = parentRect();
  if (!parent) return sizeDelta;
  engine::Vec2 ps = parent->size();
  // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180.
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

RectTransform::Rect RectTransform::rect() const {
  engine::Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

engine::Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {};
  Rect pr = parent->rect();
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  // The pivot also picks the point between the anchors: with anchors 0 and 1 and pivot 0.5 it is
  // the parent's middle.
  return {pr.x + pr.w * lerp(anchorMin.x, anchorMax.x, pivot.x),
          pr.y + pr.h * lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

// If the reference was 100 and the offset 20, the object was written to 120; a tween that sets it
// to 150 makes this return 50.
engine::Vec2 RectTransform::anchoredPosition() const {
  engine::Vec2 local = object().localPosition.xy();
  // Moved by someone else since the last layout: measure from where it was laid out.
  if (!placed_ || local != written_) return local - (placed_ ? reference_ : AnchorReference());
  return anchored_;
}

void RectTransform::SetAnchoredPosition(engine::Vec2 p) {
  anchored_ = p;
  reference_ = AnchorReference();
  written_ = reference_ + p;
  placed_ = true;
  object().localPosition.x = written_.x;
  object().localPosition.y = written_.y;
}

void RectTransform::Sync() {
  SetAnchoredPosition(anchoredPosition());
}

void RectTransform::SetSize(engine::Vec2 s) {
  engine::Vec2 anchored = anchoredPosition();
  RectTransform* parent = parentRect();
  engine::Vec2 ps = parent ? parent->size() : engine::Vec2{};
  sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
  SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchors(engine::Vec2 min, engine::Vec2 max) {
  // Read before the anchors change, because a widget not yet placed measures its offset from the
  // anchor point they give.
  engine::Vec2 anchored = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  SetAnchoredPosition(anchored);
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-2 * inset, -2 * inset};
  SetAnchoredPosition({0, 0});
}

std::array<engine::Vec3, 4> RectTransform::WorldCorners() const {
  Rect r = rect();
  const engine::Object& o = object();
  return {o.TransformPoint({r.x, r.y}), o.TransformPoint({r.x, r.y + r.h}),
          o.TransformPoint({r.x + r.w, r.y + r.h}), o.TransformPoint({r.x + r.w, r.y})};
}

bool RectTransform::Contains(engine::Vec3 world) const {
  engine::Vec3 local = object().InverseTransformPoint(world);
  return rect().Contains(local.xy());
}

}  // namespace ui
