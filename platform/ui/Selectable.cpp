/*
 * Tracks whether a control is pressed and, when ApplyTint is called, picks its graphic's tint from
 * that and interactable.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void Selectable::Awake() {
  if (!targetGraphic)
    if (auto* g = object().GetComponent<Graphic>()) targetGraphic = g->ref<Graphic>();
}

RectTransform* Selectable::rectTransform() const {
  return object().GetComponent<RectTransform>();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  // Disabled comes first, since interactable may be switched off while the press is still held.
  g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = interactable;
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
}

}  // namespace ui
