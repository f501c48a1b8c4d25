#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A control that runs its click handlers when pressed and released over it while
// interactable.
class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData&) override;
  // Clicks it as a pointer would (keyboard shortcuts, tests).
  void Click();
};

}  // namespace ui
