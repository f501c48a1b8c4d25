#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

class RectTransform;

// A value between a minimum and a maximum, always kept inside them, shown as a
// fill from the left and an optional handle; dragging it sets the value.
class Slider : public Selectable {
 public:
  bool wholeNumbers = false;
  engine::Ref<RectTransform> fillRect;
  engine::Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
  float normalizedValue() const;

  // Each setter clamps the value again. A maximum below the minimum holds the value
  // at the minimum.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetValue(float v);
  // Sets without telling the listeners.
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float t);

  bool TakesDrag() const override { return true; }
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float Clamped(float v) const;
  void Apply(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace ui
