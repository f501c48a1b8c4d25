/*
 * Checks the easing curves by known values, by their shape and by their names. Evaluate turns a
 * share of the time into a share of the way, and ParseEase and EaseName convert between curves and
 * text.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace tween {
namespace {

// InOutQuad joins two halves: at 0.25 it gives 2 * 0.25 * 0.25 = 0.125, and at 0.75 it gives 1 - 2
// * 0.25 * 0.25 = 0.875. Times outside 0 to 1 give the value at the nearer end.
TEST(EaseTest, CurvesMeetTheirKnownValues) {
  struct Case {
    Ease ease;
    float t, value;
  } cases[] = {
      {Ease::Linear, 0, 0},
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::Linear, 1, 1},
      {Ease::InQuad, 0, 0},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InQuad, 1, 1},
      {Ease::OutQuad, 0, 0},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 1, 1},
      {Ease::InOutQuad, 0, 0},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InOutQuad, 1, 1},
      {Ease::OutQuad, -0.5f, 0},
      {Ease::InQuad, 1.5f, 1},  // held to 0..1
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Evaluate(c.ease, c.t), c.value) << EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveRisesFromZeroToOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad}) {
    float last = 0;
    // Each step may equal the one before but not fall below it; the last step, 100 / 100, must
    // land on one.
    for (int i = 1; i <= 100; ++i) {
      float v = Evaluate(e, static_cast<float>(i) / 100);
      EXPECT_GE(v, last) << EaseName(e) << " at step " << i;
      last = v;
    }
    EXPECT_FLOAT_EQ(last, 1) << EaseName(e);
  }
}

TEST(EaseTest, NamesReadBackAndTheDefaultIsOutQuad) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad})
    EXPECT_EQ(ParseEase(EaseName(e)), e);
  EXPECT_EQ(ParseEase("in-out-quad"), Ease::InOutQuad);
  // An unknown name gives no value rather than the default, and names are matched with their case,
  // so "Linear" is unknown too.
  EXPECT_EQ(ParseEase("bounce"), std::nullopt);
  EXPECT_EQ(ParseEase("Linear"), std::nullopt);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace tween
