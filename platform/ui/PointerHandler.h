#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Object;
}

namespace ui {

// One pointer's state as handlers are told it. Positions are screen points:
// canvas pixels, origin bottom-left.
struct PointerEventData {
  engine::Vec2 position;
  engine::Vec2 delta;                   // since the last event
  engine::Vec2 pressPosition;           // where the press began
  engine::Vec2 scrollDelta;             // wheel notches, y up
  engine::Ref<engine::Object> pressed;  // the object that took the press
  engine::Ref<engine::Object> hovered;  // the topmost object under the pointer
  bool dragging = false;
};

// Mixed into components that take pointer events. The event system looks for it
// on the object the pointer hit and then up through its parents.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Whether a press, a drag or a wheel turn stops at this handler.
  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag() const { return false; }
  virtual bool TakesScroll() const { return false; }

  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
  // Focus left this handler's object (another press, or none).
  virtual void OnDeselect() {}
};

}  // namespace ui
