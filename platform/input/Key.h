#pragma once

namespace input {

// The keys the game reads; every other key is Unknown.
enum class Key {
  Unknown,
  Left,
  Right,
  Up,
  Down,
  Space,
  Escape,
  Return,
  Backspace,
  Tab,
  Delete,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
};

inline constexpr int kKeyCount = static_cast<int>(Key::Num9) + 1;

// The number key for a digit 0 to 9.
constexpr Key DigitKey(int digit) {
  return static_cast<Key>(static_cast<int>(Key::Num0) + digit);
}
constexpr Key LetterKey(char upper) {
  return static_cast<Key>(static_cast<int>(Key::A) + (upper - 'A'));
}

}  // namespace input
