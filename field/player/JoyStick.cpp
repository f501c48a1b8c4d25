/*
 * Turns held keys into the stick's two outputs while keyboard input is on.
 */
#include "field/player/JoyStick.h"

#include "platform/input/Input.h"

namespace field {

void JoyStick::Update() {
  if (!keyboard) return;
  const input::Input* in = input::Input::Instance();
  if (!in) return;
  const int right = in->GetKey(input::Key::Right) || in->GetKey(input::Key::D) ? 1 : 0;
  const int left = in->GetKey(input::Key::Left) || in->GetKey(input::Key::A) ? 1 : 0;
  // Both sides held together cancel out: 1 - 1 = 0.
  leftRight = right - left;
  upDown = in->GetKey(input::Key::Up) || in->GetKey(input::Key::W) ? 1 : 0;
}

}  // namespace field
