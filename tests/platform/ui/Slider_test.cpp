/*
 * Checks a slider from both ends: values set by code, and values that come from the pointer. A
 * table of ranges drives one test body that sets the limits, then the value, and compares the
 * value, its 0 to 1 form and the fill's anchor. The later tests record what the change listener
 * hears and feed pointer events through the world, where they are checked only after the runner
 * has stepped a frame.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/platform/ui/UiWorld.h"

namespace {

struct Case {
  const char* name;
  float min, max, set;
  bool wholeNumbers;
  float value;
  float normalized;
};

class SliderClamp : public ::testing::TestWithParam<Case> {
 protected:
  testing_support::UiWorld ui;
  // Built from the member above it, so ui must stay declared first: members are initialised in
  // declaration order.
  ui::Slider* slider = ui::CreateSlider(ui::CreateCanvas(ui.world(), "C"), "S", {}, {200, 20},
                                        {0, 0, 0, 1}, {1, 0, 0, 1});
};

TEST_P(SliderClamp, KeepsTheValueInsideItsRange) {
  const Case& c = GetParam();
  // Rounding mode and both limits go in before the value, so SetValue works against this row's
  // range and not the default one.
  slider->wholeNumbers = c.wholeNumbers;
  slider->SetMinValue(c.min);
  slider->SetMaxValue(c.max);
  slider->SetValue(c.set);
  EXPECT_FLOAT_EQ(slider->value(), c.value);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, c.normalized);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// WholeNumbersStayInside: 2.4 rounds to 2, and (2 - 0.5) / (2.5 - 0.5) = 0.75. An empty or
// reversed range has no width to divide by, so the value rests on the minimum and the normalized
// value is 0; NaN also lands on the minimum.
INSTANTIATE_TEST_SUITE_P(Cases, SliderClamp,
                         ::testing::Values(Case{"Inside", 0, 100, 25, false, 25, 0.25f},
                                           Case{"BelowMin", 10, 20, 3, false, 10, 0},
                                           Case{"AboveMax", 10, 20, 30, false, 20, 1},
                                           Case{"Infinite", 0, 50, kInf, false, 50, 1},
                                           Case{"NotANumber", 5, 50, kNaN, false, 5, 0},
                                           Case{"EmptyRange", 7, 7, 9, false, 7, 0},
                                           Case{"MaxBelowMin", 10, 4, 6, false, 10, 0},
                                           Case{"WholeNumbersRound", 0, 10, 3.6f, true, 4, 0.4f},
                                           Case{"WholeNumbersStayInside", 0.5f, 2.5f, 2.4f, true, 2,
                                                0.75f},
                                           Case{"NegativeRange", -100, -50, -75, false, -75, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Slider, RangeChangesClampAgainAndTellListenersOfRealChanges) {
  testing_support::UiWorld ui;
  ui::Slider* s = ui::CreateSlider(ui::CreateCanvas(ui.world(), "C"), "S", {}, {200, 20}, {}, {});
  std::vector<float> told;
  s->onValueChanged.AddListener([&](float v) { told.push_back(v); });
  s->SetMaxValue(1000);  // a monster's hp_Max, then its hp, every frame
  s->SetValue(800);
  s->SetValue(800);
  s->SetMaxValue(500);  // the value follows the new maximum
  s->SetValueWithoutNotify(100);
  // Raising the maximum leaves the value at 0 and the second 800 changes nothing, so neither is
  // told. Lowering the maximum to 500 pulls 800 down and is told; the silent 100 is not, yet it
  // still moves the handle to 100 / 500 = 0.2.
  EXPECT_EQ(told, (std::vector<float>{800, 500}));
  EXPECT_FLOAT_EQ(s->value(), 100);
  EXPECT_FLOAT_EQ(s->handleRect->anchorMin.x, 0.2f);
}

TEST(Slider, PressAndDragSetTheValueFromThePointer) {
  testing_support::UiWorld ui;
  // 200 wide, centred: x 540 to 740 on screen.
  ui::Slider* s = ui::CreateSlider(ui::CreateCanvas(ui.world(), "C"), "S", {}, {200, 20}, {}, {});
  s->SetMaxValue(10);
  using T = input::PointerEvent::Type;
  // 590 is 50 pixels into the 200 wide slider: 0.25 of the range up to 10, so 2.5.
  ui.Pointer(T::Down, {590, 360});
  ui.runner.Step(1);
  EXPECT_FLOAT_EQ(s->value(), 2.5f);
  ui.Pointer(T::Move, {700, 365});
  ui.Pointer(T::Move, {900, 365});  // past the end
  ui.runner.Step(1);
  EXPECT_FLOAT_EQ(s->value(), 10);
  ui.Pointer(T::Up, {900, 365});
  s->interactable = false;
  // On an interactable slider this press would give 20 / 200 * 10 = 1; the value staying at 10
  // shows it was ignored.
  ui.Pointer(T::Down, {560, 360});
  ui.runner.Step(1);
  EXPECT_FLOAT_EQ(s->value(), 10);
}

}  // namespace
