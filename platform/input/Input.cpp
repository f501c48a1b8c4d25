/*
 * Turns queued input events into state that game code polls each frame, and passes them on to the
 * installed handlers. A hook in the world's input phase runs ProcessFrame, which clears the
 * one-frame flags, lets the source append its events and then sends the queue through the Apply
 * overloads in order. Held keys and the pointer button last across frames, while pressed and
 * released flags last until the next ProcessFrame.
 */
#include "platform/input/Input.h"

#include "platform/engine/World.h"

namespace input {

void Input::OnEnable() {
  hook_ = world().AddHook(engine::Phase::Input, [this] { ProcessFrame(); });
}

void Input::OnDisable() {
  world().RemoveHook(hook_);
  hook_ = 0;
  // No release is processed while the hook is gone, so a key or button still down here could
  // otherwise stay down after enabling again.
  held_.reset();
  pointerDown_ = false;
}

void Input::ProcessFrame() {
  pressedNow_.reset();
  releasedNow_.reset();
  pointerPressedNow_ = pointerReleasedNow_ = false;
  // Taken before any event is applied, so that GetTouch's delta spans the whole frame: moves from
  // (10, 5) to (12, 5) and then (14, 5) give (4, 0).
  pointerAtFrameStart_ = pointer_;
  if (source_) source_->Pump(*this);
  // Handlers may inject more; those wait for the next frame.
  auto events = std::move(queue_);
  // A moved-from vector need not be empty, so it is cleared before handlers can add to it.
  queue_.clear();
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::Pointer:
        Apply(e.pointer);
        break;
      case InputEvent::Kind::Key:
        Apply(e.key);
        break;
      case InputEvent::Kind::Text:
        Apply(e.text);
        break;
      case InputEvent::Kind::Quit:
        quit_ = true;
        break;
    }
  }
}

void Input::Apply(const PointerEvent& e) {
  if (e.type != PointerEvent::Type::Scroll) pointer_ = e.position;
  if (e.type == PointerEvent::Type::Down) {
    if (pointerDown_) return;  // the mouse is one touch: a second button adds nothing
    pointerDown_ = pointerPressedNow_ = true;
  } else if (e.type == PointerEvent::Type::Up) {
    // An up with no press before it still moves the pointer but sets no flag and reaches no
    // handler.
    if (!pointerDown_) return;
    pointerDown_ = false;
    pointerReleasedNow_ = true;
  }
  if (pointerHandler) pointerHandler(e);
}

void Input::Apply(const KeyEvent& e) {
  size_t k = Index(e.key);
  // A down is offered to the handler only while the key is not held. A taken key does not become
  // held, so its repeats are offered too and its release sets no flag.
  if (e.down && !held_[k] && keyHandler && keyHandler(e)) return;
  if (e.down) {
    if (!held_[k]) pressedNow_[k] = true;
    held_[k] = true;
  } else if (held_[k]) {
    held_[k] = false;
    releasedNow_[k] = true;
  }
}

void Input::Apply(const TextEvent& e) {
  if (textHandler) textHandler(e.text);
}

bool Input::AnyKey(Action action, const std::bitset<kKeyCount>& keys) const {
  for (Key k : keyMap_.KeysOf(action))
    if (keys[Index(k)]) return true;
  return false;
}

bool Input::GetAction(Action action) const {
  return AnyKey(action, held_);
}
bool Input::GetActionDown(Action action) const {
  return AnyKey(action, pressedNow_);
}
bool Input::GetActionUp(Action action) const {
  return AnyKey(action, releasedNow_);
}

int Input::Horizontal() const {
  return (GetAction(Action::MoveRight) ? 1 : 0) - (GetAction(Action::MoveLeft) ? 1 : 0);
}

int Input::touchCount() const {
  // The frame of the release still counts as a touch, so that GetTouch can report Ended.
  return pointerDown_ || pointerReleasedNow_ ? 1 : 0;
}

Touch Input::GetTouch(int index) const {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  t.position = pointer_;
  t.deltaPosition = pointer_ - pointerAtFrameStart_;
  t.phase = pointerPressedNow_                  ? TouchPhase::Began
            : pointerReleasedNow_               ? TouchPhase::Ended
            : t.deltaPosition == engine::Vec2{} ? TouchPhase::Stationary
                                                : TouchPhase::Moved;
  return t;
}

}  // namespace input
