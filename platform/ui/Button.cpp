#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData&) {
  Click();
}

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace ui
