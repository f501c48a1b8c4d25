#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/PointerHandler.h"
#include "platform/video/SortingLayers.h"

namespace engine {
class Object;
}

namespace ui {

class Canvas;
class Graphic;

struct RaycastHit {
  engine::Ref<engine::Object> object;
  engine::Ref<Graphic> graphic;
};

// Sends pointer and keyboard events to widgets. It lives on an object kept
// across loads, next to input::Input, whose events it takes.
class EventSystem : public engine::Singleton<EventSystem> {
 public:
  // Movement before a press turns into a drag, in screen pixels.
  float dragThreshold = 10;
  // A press that lands while one screen gives way to the next (a scene load under
  // way), or this long in real time after a scene came in, was aimed at the screen
  // before: it reaches nothing. A press begun before a scene came in clicks nothing.
  double settleSeconds = 0.3;
  // The world's sorting layers, for the order of world-space canvases; without
  // them those canvases are ordered by sort order alone.
  std::shared_ptr<const video::SortingLayers> sortingLayers;

  // Every raycast target under a screen point, topmost first: interface canvases
  // by sort order, then world-space ones; disabled canvases and canvases with
  // pointer input off are skipped, and so is everything beneath a modal canvas.
  std::vector<RaycastHit> RaycastAll(engine::Vec2 screen) const;
  engine::Object* RaycastTop(engine::Vec2 screen) const;

  // The control pressed last (null after a press on nothing).
  engine::Object* lastPressed() const { return lastPressed_.Get(); }
  void SetSelected(engine::Object* object);

  void HandlePointer(const input::PointerEvent& e);
  // True when the key was used here (text editing) or a modal canvas is shown, so
  // that it moves nothing else.
  bool HandleKey(const input::KeyEvent& e);
  // Whether a modal interface canvas is shown.
  bool ModalShown() const;
  // Whether a press now would land between two screens (see settleSeconds).
  bool Settling() const;
  void HandleText(std::string_view utf8);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Target {
    engine::Ref<engine::Component> component;
    PointerHandler* handler = nullptr;
    PointerHandler* Get() const { return component ? handler : nullptr; }
  };
  const std::vector<Canvas*>& ShownRoots() const;
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  static Target FindHandler(engine::Object* from, bool (PointerHandler::*takes)() const);
  void Press(engine::Vec2 at);
  void Move(engine::Vec2 at);
  void Release(engine::Vec2 at);
  void Scroll(engine::Vec2 at, engine::Vec2 delta);

  PointerEventData data_;
  bool down_ = false;
  // ShownRoots' answer and the tree it was worked out from.
  mutable std::vector<Canvas*> roots_;
  mutable uint64_t rootsVersion_ = ~uint64_t{0};
  bool clickable_ = false;
  int pressBuilds_ = 0;  // the world's scene count when the press began
  Target press_, drag_;
  engine::Ref<engine::Object> lastPressed_;
  engine::Ref<engine::Component> focused_;  // a text input with the keyboard
};

// The object every scene's widgets are served from: an event system and the
// input, kept across loads. Returns the existing one when there is one.
engine::Object* InstallEventSystem(engine::World& world);

}  // namespace ui
