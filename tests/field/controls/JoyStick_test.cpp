// The stick: the dead zone, the strong push for "up", the quantisation of the drag
// angle and the end of a drag.
#include "field/controls/JoyStick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"

namespace {

// Tests the stick without the rest of the interface: a base object with a knob as its child, in a
// headless world. The measurements the component would take by itself are filled in by hand, so a
// drag works from the first frame, and a scale of 1 lets offsets be read as pixels. DragBy goes
// through Drag and a frame, while the angle test sets angle and push and calls Steer directly.
struct Stick {
  engine::HeadlessRunner runner;
  engine::Object* knob = nullptr;
  field::JoyStick* stick = nullptr;

  Stick() {
    engine::Object* base = runner.world().CreateObject("JoyStick");
    knob = runner.world().CreateObject("Knob", base);
    stick = base->AddComponent<field::JoyStick>();
    stick->stick = knob->ref();
    stick->origin = {200, 160, 0};
    stick->radius = 120;
    stick->screenScale = 1;
    stick->ready = true;
  }
  // A drag to this offset from the rest position, then a frame.
  void DragBy(float dx, float dy) {
    stick->Drag({200 + dx, 160 + dy});
    runner.Step(1);
  }
};

TEST(JoyStick, TheAngleIsQuantisedIntoWalkingAndUp) {
  struct Case {
    float angle;
    bool strong;
    int leftRight, upDown;  // from a start of (5, 5): unchanged shows as 5
  } cases[] = {
      {0, true, 0, 1},      {22.5f, true, 0, 1},    {0, false, 5, 5},      {-22.4f, false, 5, 5},
      {22.6f, false, 1, 0}, {90, false, 1, 0},      {157.5f, true, 1, 0},  {157.6f, false, 0, 0},
      {180, false, 0, 0},   {-179.9f, false, 0, 0}, {-157.5f, true, 0, 0}, {-157.4f, false, -1, 0},
      {-90, true, -1, 0},   {-22.5f, false, -1, 0}, {-180, false, 5, 5},
  };
  // Angles are in degrees, with 0 up, positive right and negative left. Up covers -22.4 to 22.5
  // and acts only on a strong push; 22.6 to 157.5 walks right, -157.4 to -22.5 walks left, and
  // what lies beyond is down, which stops. Exactly -180 changes nothing.
  for (const auto& c : cases) {
    Stick s;
    s.stick->leftRight = 5;
    s.stick->upDown = 5;
    s.stick->angle.y = c.angle;
    s.stick->strongPush = c.strong;
    s.stick->Steer();
    EXPECT_EQ(s.stick->leftRight, c.leftRight) << c.angle << (c.strong ? " strong" : "");
    EXPECT_EQ(s.stick->upDown, c.upDown) << c.angle << (c.strong ? " strong" : "");
  }
}

TEST(JoyStick, ADragWalksOnlyPastTheDeadZoneAndUpNeedsAStrongPush) {
  Stick s;
  // At scale 1 the edge of the dead zone lies between this 25 and the 31 below.
  s.DragBy(25, 0);
  EXPECT_FALSE(s.stick->dragging);
  EXPECT_EQ(s.stick->leftRight, 0) << "25 pixels do not move the character";
  s.DragBy(31, 0);
  EXPECT_TRUE(s.stick->dragging);
  EXPECT_EQ(s.stick->leftRight, 1);
  EXPECT_FLOAT_EQ(s.knob->position().x, 231) << "the knob follows the finger";
  s.DragBy(0, 60);  // weakly up
  EXPECT_EQ(s.stick->leftRight, 1) << "a weak push up keeps walking right";
  EXPECT_EQ(s.stick->upDown, 0);
  // The radius is 120, so the knob may go 120 * 2 / 3 = 80 pixels, though the finger is at 100.
  s.DragBy(0, 100);  // strongly up
  EXPECT_EQ(s.stick->leftRight, 0);
  EXPECT_EQ(s.stick->upDown, 1);
  EXPECT_FLOAT_EQ(s.knob->position().y, 160 + 80) << "the knob stops at 2/3 of the radius";
  s.DragBy(-3, 0);  // back in the dead zone
  EXPECT_EQ(s.stick->upDown, 0);
  EXPECT_FALSE(s.stick->dragging);
  s.DragBy(-40, 0);
  EXPECT_EQ(s.stick->leftRight, -1);
  s.stick->DragEnd();
  EXPECT_EQ(s.stick->leftRight, 0);
  EXPECT_FALSE(s.stick->dragging);
  EXPECT_EQ(s.knob->position(), s.stick->origin);
}

TEST(JoyStick, ADragAtTheRestPositionPointsNowhere) {
  Stick s;
  s.DragBy(40, 0);
  // A zero offset has no length to divide by; normalising it blindly would put NaN into the knob's
  // position.
  s.DragBy(0, 0);
  EXPECT_EQ(s.stick->direction, engine::Vec3{});
  EXPECT_FALSE(std::isnan(s.knob->position().x));
  EXPECT_EQ(s.knob->position(), s.stick->origin);
  EXPECT_EQ(s.stick->leftRight, 0);
  EXPECT_FALSE(s.stick->dragging);
}

TEST(JoyStick, TheMeasurementsComeHalfASecondAfterTheStart) {
  engine::HeadlessRunner runner;
  engine::Object* base = runner.world().CreateObject("JoyStick");
  engine::Object* knob = runner.world().CreateObject("Knob", base);
  knob->SetPosition({150, 140, 0});
  auto* stick = base->AddComponent<field::JoyStick>();
  stick->stick = knob->ref();
  // Twenty steps fall short of the half second, and the twelve below bring the total to 32, which
  // is past it.
  runner.Step(20);
  EXPECT_FALSE(stick->ready);
  EXPECT_EQ(stick->origin, engine::Vec3{});
  runner.Step(12);
  EXPECT_TRUE(stick->ready);
  EXPECT_EQ(stick->origin, (engine::Vec3{150, 140, 0}));
  EXPECT_FLOAT_EQ(stick->screenScale, 1);
}

}  // namespace
