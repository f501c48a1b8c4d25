/*
 * Polls the key map once per frame and turns it into writes to the joystick and calls on the
 * controller. Steering runs first, with the auto flag as it stood when the frame's update began,
 * and the presses follow, so a change of auto play reaches the steering on the next frame. The two
 * held flags carry the last frame's keys over, which is how a release is noticed.
 */
#include "field/controls/ControllerKeys.h"

#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "platform/input/Input.h"

namespace field {

void ControllerKeys::Update() {
  const Controller* controls = Controller::Instance();
  Steer(controls && controls->auto_);
  Press();
}

void ControllerKeys::Steer(bool autoPlay) {
  const input::Input* in = input::Input::Instance();
  JoyStick* stick = JoyStick::Instance();
  if (!in || !stick) return;
  const bool move =
      in->GetAction(input::Action::MoveLeft) || in->GetAction(input::Action::MoveRight);
  const bool up = in->GetAction(input::Action::Up);
  if (autoPlay) {
    // Forgetting the held keys here keeps a key let go during auto play from zeroing the stick
    // afterwards.
    moveHeld_ = upHeld_ = false;
    return;
  }
  if (move)
    stick->leftRight = in->Horizontal();
  else if (moveHeld_)
    stick->leftRight = 0;
  if (up)
    stick->upDown = 1;
  else if (upHeld_)
    stick->upDown = 0;
  moveHeld_ = move;
  upHeld_ = up;
}

void ControllerKeys::Press() {
  const input::Input* in = input::Input::Instance();
  Controller* controls = Controller::Instance();
  if (!in || !controls) return;
  using input::Action;
  // The auto button lies outside the control canvas and stays usable; the keys that
  // stand in for that canvas are off with its pointer input while auto play runs.
  if (in->GetActionDown(Action::Auto)) controls->Auto();
  // Read again after Auto(), so a change made by that call already decides whether this frame's
  // other keys count.
  if (controls->auto_) return;
  if (in->GetActionDown(Action::Jump)) controls->JumpButton();
  if (in->GetActionDown(Action::TeleportUp)) controls->TeleportUp();
  if (in->GetActionDown(Action::TeleportDown)) controls->TeleportDown();
  if (in->GetActionDown(Action::HpPotion)) controls->HpPotionUse();
  if (in->GetActionDown(Action::MpPotion)) controls->MpPotionUse();
  for (int slot = 0; slot < input::kSkillSlots; ++slot)
    if (in->GetActionDown(input::SkillAction(slot))) controls->ButtonClick(slot);
}

}  // namespace field
