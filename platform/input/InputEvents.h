#pragma once

#include <string>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/input/Key.h"

namespace input {

// Pointer positions are screen points: canvas pixels, origin bottom-left, y up.
struct PointerEvent {
  enum class Type { Down, Up, Move, Scroll };
  Type type = Type::Move;
  engine::Vec2 position;
  engine::Vec2 scroll;  // wheel notches (Scroll only), y up
};

struct KeyEvent {
  Key key = Key::Unknown;
  bool down = true;
  bool repeat = false;  // held down long enough to repeat
};

// Typed text, as the keyboard layout makes it (UTF-8).
struct TextEvent {
  std::string text;
};

// The window was closed.
struct QuitEvent {};

// One of the events above, as the input queue holds them.
struct InputEvent {
  enum class Kind { Pointer, Key, Text, Quit };
  Kind kind;
  PointerEvent pointer;
  KeyEvent key;
  TextEvent text;

  InputEvent(PointerEvent e) : kind(Kind::Pointer), pointer(e) {}    // NOLINT: any event is one
  InputEvent(KeyEvent e) : kind(Kind::Key), key(e) {}                // NOLINT
  InputEvent(TextEvent e) : kind(Kind::Text), text(std::move(e)) {}  // NOLINT
  InputEvent(QuitEvent) : kind(Kind::Quit) {}                        // NOLINT
};

}  // namespace input
