/*
 * Turns drags of the knob into the leftRight and upDown values. Drag places the knob and records
 * angle, dragging and strongPush; Update then has Steer turn these into a direction each frame, so
 * a finger held still keeps steering. Delay measures the rest position, radius and scale once
 * after the start, and the drag arithmetic depends on them.
 */
#include "field/controls/JoyStick.h"

#include <cmath>

#include "core/screens/FadeInOut.h"
#include "field/controls/Controller.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/Screen.h"

namespace field {

void JoyStick::Start() {
  StartRoutine(Delay());
}

engine::Routine JoyStick::Delay() {
  co_await engine::Wait(kMeasureDelay);
  const auto* rect = object().GetComponent<ui::RectTransform>();
  radius = rect ? rect->size().y / 2 : 0;
  if (const engine::Object* knob = stick.Get()) origin = knob->position();
  // The pixel limits are given for a width of 1280: at 1920 the scale is 1.5 and the dead zone of
  // 30 becomes 45.
  screenScale = static_cast<float>(video::kScreenWidth) / 1280.0f;
  const engine::Object* parent = object().parent();
  radius *= (parent ? parent->localScale.x : 1) * screenScale;
  ready = true;
}

void JoyStick::Drag(engine::Vec2 pointer) {
  const engine::Vec3 offset = engine::Vec3(pointer) - origin;
  const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  // At the rest position there is no direction to point in.
  direction = distance > 0 ? offset * (1 / distance) : engine::Vec3{};
  const float reach = radius * kKnobReach;
  if (engine::Object* knob = stick.Get())
    knob->SetPosition(origin + direction * (distance < reach ? distance : reach));
  if (distance > kDeadZone * screenScale) {
    // x comes before y here so that 0 is straight up and angles grow to the right: a direction of
    // (1, 0) gives 90.
    angle.y = std::atan2(direction.x, direction.y) * kDegrees;
    dragging = true;
  } else {
    leftRight = 0;
    upDown = 0;
    dragging = false;
  }
  strongPush = distance > kStrongPush * screenScale;
}

void JoyStick::DragEnd() {
  if (engine::Object* knob = stick.Get()) knob->SetPosition(origin);
  direction = {};
  dragging = false;
  leftRight = 0;
  upDown = 0;
}

void JoyStick::Steer() {
  const float a = angle.y;
  if (a > -22.5f && a <= 22.5f) {
    // A weak push in the upward sector writes nothing, so the walk direction set before goes on.
    if (strongPush) {
      leftRight = 0;
      upDown = 1;
    }
  } else if (a > 22.5f && a <= 157.5f) {
    leftRight = 1;
    upDown = 0;
  } else if ((a > 157.5f && a <= 180) || (a >= -179.9f && a <= -157.5f)) {
    leftRight = 0;
    upDown = 0;
  } else if (a > -157.5f && a <= -22.5f) {
    leftRight = -1;
    upDown = 0;
  }
  // Below -179.9 the values stay as they were.
}

void JoyStick::Update() {
  if (dragging) Steer();
  const Controller* controls = Controller::Instance();
  if (ui::PointerEvents* input = receiver.Get()) input->SetEnabled(!(controls && controls->auto_));
  // Before ready, origin is not measured yet and DragEnd would move the knob to a wrong place.
  if (ready && world().ActiveSceneName() == core::FadeInOut::kLoadingScene) DragEnd();
}

}  // namespace field
