#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandler.h"

namespace ui {

// Pointer events of a widget handed to plain functions, for controls that are not
// buttons (the virtual stick binds its drag and end of drag here).
class PointerEvents : public engine::Component, public PointerHandler {
 public:
  using Handler = std::function<void(const PointerEventData&)>;
  Handler onPointerDown, onPointerUp, onClick, onBeginDrag, onDrag, onEndDrag;

  bool TakesPress() const override { return onPointerDown || onPointerUp || onClick; }
  bool TakesDrag() const override { return onBeginDrag || onDrag || onEndDrag; }

  void OnPointerDown(PointerEventData& e) override { Call(onPointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Call(onPointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Call(onClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Call(onBeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Call(onDrag, e); }
  void OnEndDrag(PointerEventData& e) override { Call(onEndDrag, e); }

 private:
  static void Call(const Handler& h, const PointerEventData& e) {
    if (h) h(e);
  }
};

}  // namespace ui
