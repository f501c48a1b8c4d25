// The widget demo headless: the same scene the window shows, driven by injected
// pointer events and looked at through the null backend's draw list.
#include "scenes/WidgetDemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetDraw.h"
#include "platform/video/NullBackend.h"
#include "platform/video/Video.h"

namespace {

using T = input::PointerEvent::Type;

class WidgetDemoHeadless : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  std::shared_ptr<video::NullBackend> backend = std::make_shared<video::NullBackend>();
  // Declared after runner and backend because it is built from both.
  video::Video video{runner.world(), backend};
  input::Input* input = nullptr;
  scenes::WidgetDemo* demo = nullptr;

  void SetUp() override {
    // Drawing is attached before the scene is loaded and stepped, so that the frames run below
    // fill the draw list the second test reads.
    ui::AttachDrawing(video);
    input = ui::InstallEventSystem(runner.world())->GetComponent<input::Input>();
    scenes::RegisterWidgetDemo(runner.world());
    ASSERT_TRUE(runner.Load(scenes::kWidgetDemoScene));
    // Past the moment a new screen takes no clicks yet.
    runner.Step(30);
    demo = runner.world().FindObjectOfType<scenes::WidgetDemo>();
    ASSERT_NE(demo, nullptr);
  }

  // Corners 0 and 2 lie opposite each other, so their average is the middle: {100, 50} and {300,
  // 90} give {200, 70}.
  engine::Vec2 Centre(const engine::Object& o) {
    auto c = o.GetComponent<ui::RectTransform>()->WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
};

TEST_F(WidgetDemoHeadless, ButtonCountsClicksAndSliderFollowsTheDrag) {
  engine::Vec2 button = Centre(demo->button->object());
  for (int i = 0; i < 2; ++i) {
    // Press and release are both queued before the single step, so a whole click has to be handled
    // within one frame. Two rounds make the two clicks expected below.
    input->Inject(input::PointerEvent{T::Down, button, {}});
    input->Inject(input::PointerEvent{T::Up, button, {}});
    runner.Step(1);
  }
  EXPECT_EQ(demo->clicks, 2);
  EXPECT_EQ(demo->clickLabel->text, "Clicked <color=#FFD700>2</color> times");

  auto corners = demo->slider->object().GetComponent<ui::RectTransform>()->WorldCorners();
  float y = (corners[0].y + corners[2].y) / 2;
  // The press lands just inside the left edge and the move ends a quarter of the width short of
  // the right one. On a slider from x 100 to 500 that is x 400, three quarters along, hence 75.
  // The release is at the far right edge, so the value also shows that only the move is followed.
  input->Inject(input::PointerEvent{T::Down, {corners[0].x + 10, y}, {}});
  input->Inject(
      input::PointerEvent{T::Move, {corners[2].x - 0.25f * (corners[2].x - corners[0].x), y}, {}});
  input->Inject(input::PointerEvent{T::Up, {corners[2].x, y}, {}});
  runner.Step(1);
  EXPECT_FLOAT_EQ(demo->slider->value(), 75);
  EXPECT_EQ(demo->sliderLabel->text, "Volume 75");
}

TEST_F(WidgetDemoHeadless, DrawsKoreanTextPlaceholdersAndTheWorldBeforeThePanel) {
  // Reads the last frame that SetUp() ran. No step is taken in this test, so the list stays the
  // same while the iterators into it are in use.
  const auto& items = backend->last().items();
  auto find = [&](auto pred) { return std::find_if(items.begin(), items.end(), pred); };
  // The text must be split into exactly three runs with the Korean word alone in the middle one;
  // the same word inside a single run would not match.
  auto korean = find([](const video::DrawItem& i) {
    return i.kind == video::DrawKind::Text && i.runs.size() == 3 && i.runs[1].text == "모험가";
  });
  ASSERT_NE(korean, items.end());
  auto slime = find([](const video::DrawItem& i) { return i.sprite.path == "Monster/Slime"; });
  auto panel = find([](const video::DrawItem& i) {
    return i.kind == video::DrawKind::Rect && i.color == scenes::WidgetDemo::kPanelColor;
  });
  ASSERT_NE(slime, items.end());
  ASSERT_NE(panel, items.end());
  // The distance from the start is the item's place in the draw list. If the slime were at 4 and
  // the panel at 9, the slime would be drawn first and the panel over it.
  EXPECT_LT(slime - items.begin(), panel - items.begin());
  EXPECT_TRUE(slime->flipX);
  EXPECT_EQ(panel->rect, (video::DrawRect{280, 130, 720, 460}));
}

}  // namespace
