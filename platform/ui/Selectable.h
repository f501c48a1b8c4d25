#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ui {

class Graphic;
class RectTransform;

// A control: interactable or not, with the colours its target graphic takes in
// each state (multiplied into the graphic's own colour).
class Selectable : public engine::Component, public PointerHandler {
 public:
  bool interactable = true;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The graphic tinted by the states; by default the first one on the same object.
  engine::Ref<Graphic> targetGraphic;

  void SetInteractable(bool on) { interactable = on; }
  bool pressed() const { return pressed_; }
  void ApplyTint();
  RectTransform* rectTransform() const;

  bool TakesPress() const override { return true; }
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;

 protected:
  void Awake() override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace ui
