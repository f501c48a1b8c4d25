#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Singleton.h"
#include "platform/input/EventSource.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyMap.h"

namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  engine::Vec2 position;
  engine::Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Keys, actions and the pointer as the game reads them in a frame. The mouse is
// one touch. Events are taken in the frame's input phase: from the event source
// (the window) first, then from whatever was injected, in order.
class Input : public engine::Singleton<Input> {
 public:
  void Inject(InputEvent event) { queue_.push_back(std::move(event)); }
  void SetSource(std::shared_ptr<EventSource> source) { source_ = std::move(source); }
  KeyMap& keyMap() { return keyMap_; }

  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return pressedNow_[Index(key)]; }
  bool GetKeyUp(Key key) const { return releasedNow_[Index(key)]; }
  bool GetAction(Action action) const;
  bool GetActionDown(Action action) const;
  bool GetActionUp(Action action) const;
  // -1 left, 1 right, 0 for neither or both.
  int Horizontal() const;
  bool backHeld() const { return GetAction(Action::Back); }

  engine::Vec2 mousePosition() const { return pointer_; }
  bool GetMouseButton() const { return pointerDown_; }
  bool GetMouseButtonDown() const { return pointerPressedNow_; }
  bool GetMouseButtonUp() const { return pointerReleasedNow_; }
  int touchCount() const;
  Touch GetTouch(int index) const;

  bool quitRequested() const { return quit_; }

  // Where pointer, key and text events go on (the event system installs these).
  // A key handler that returns true keeps the key from the key map.
  std::function<void(const PointerEvent&)> pointerHandler;
  std::function<bool(const KeyEvent&)> keyHandler;
  std::function<void(std::string_view)> textHandler;

  // One frame's input: pump, then apply the queue. The input phase calls it.
  void ProcessFrame();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  void Apply(const PointerEvent& e);
  void Apply(const KeyEvent& e);
  void Apply(const TextEvent& e);
  bool AnyKey(Action action, const std::bitset<kKeyCount>& keys) const;

  KeyMap keyMap_ = KeyMap::Desktop();
  std::shared_ptr<EventSource> source_;
  std::vector<InputEvent> queue_;
  std::bitset<kKeyCount> held_, pressedNow_, releasedNow_;
  engine::Vec2 pointer_, pointerAtFrameStart_;
  bool pointerDown_ = false, pointerPressedNow_ = false, pointerReleasedNow_ = false;
  bool quit_ = false;
  int hook_ = 0;
};

}  // namespace input
