/*
 * Keeps a number inside a range and moves a fill and a handle to match it. The setters go through
 * Apply, which clamps the value, moves the visuals and then tells the listeners. A press or drag
 * goes through SetFromPointer, which turns the pointer's place across the rectangle into a share
 * from 0 to 1 for SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoint.h"

namespace ui {

float Slider::Clamped(float v) const {
  // An empty or reversed range has to leave here, since std::clamp needs a lower bound that is not
  // above the upper one.
  if (std::isnan(v) || max_ <= min_) return min_;
  v = std::clamp(v, min_, max_);
  return wholeNumbers ? std::clamp(std::round(v), std::ceil(min_), std::floor(max_)) : v;
}

float Slider::normalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::Apply(float v, bool notify) {
  float old = value_;
  value_ = Clamped(v);
  UpdateVisuals();
  // Compared after clamping, so SetValue(1.5) on a slider already at its maximum of 1 stays
  // silent.
  if (notify && value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  Apply(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (std::isnan(v)) return;
  max_ = v;
  Apply(value_, true);
}

void Slider::SetValue(float v) {
  Apply(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Apply(v, false);
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_));
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) fill->SetAnchors({0, 0}, {t, 1});
  if (RectTransform* handle = handleRect.Get()) handle->SetAnchors({t, 0}, {t, 1});
}

void Slider::SetFromPointer(const PointerEventData& e) {
  if (!interactable) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto local = ScreenToLocal(*rt, e.position);
  if (!local) return;
  RectTransform::Rect r = rt->rect();
  if (r.w > 0) SetNormalizedValue((local->x - r.x) / r.w);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  SetFromPointer(e);
}

}  // namespace ui
