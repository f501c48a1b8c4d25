#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace ui {
class PointerEvents;
}

namespace field {

// The on-screen stick. A drag past the dead zone walks left or right; "up" (to enter
// portals) needs a strong push, and a weak push upwards keeps the last direction.
// The player's step reads leftRight and upDown; auto play writes leftRight itself.
class JoyStick : public engine::Singleton<JoyStick> {
 public:
  static constexpr double kMeasureDelay = 0.5;  // seconds before the measurements
  static constexpr float kDeadZone = 30;        // screen pixels at the reference width
  static constexpr float kStrongPush = 70;
  static constexpr float kKnobReach = 2.0f / 3;  // of the radius
  static constexpr float kDegrees = 57.29578f;

  int leftRight = 0;                  // -1, 0, 1
  int upDown = 0;                     // 1 up, else 0
  engine::Ref<engine::Object> stick;  // the knob
  engine::Vec3 origin;                // the knob's rest position
  engine::Vec3 direction;             // from the rest position towards the finger
  engine::Vec3 angle;                 // y: the drag angle in degrees, 0 up, 90 right
  float radius = 0;
  bool dragging = false;
  float screenScale = 0;
  bool ready = false;
  bool strongPush = false;
  // The receiver of the stick's drags, off while auto play is on.
  engine::Ref<ui::PointerEvents> receiver;

  void Start() override;
  void Update() override;

  void Drag(engine::Vec2 pointer);
  void DragEnd();
  void Steer();

 private:
  engine::Routine Delay();
};

}  // namespace field
