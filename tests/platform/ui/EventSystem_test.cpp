#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/platform/ui/UiWorld.h"

namespace {

using T = input::PointerEvent::Type;

class Pointer : public ::testing::Test {
 protected:
  testing_support::UiWorld ui;
  engine::Object* canvas = ui::CreateCanvas(ui.world(), "Canvas");
  // Centred on (440, 360) and (840, 360), 160 x 60.
  ui::Button* left = ui::CreateButton(canvas, "Left", "L", {-200, 0}, {160, 60}, {1, 1, 1, 1});
  ui::Button* right = ui::CreateButton(canvas, "Right", "R", {200, 0}, {160, 60}, {1, 1, 1, 1});
  int leftClicks = 0, rightClicks = 0;

  void SetUp() override {
    left->onClick.AddListener([&] { ++leftClicks; });
    right->onClick.AddListener([&] { ++rightClicks; });
  }
};

TEST_F(Pointer, ClickRunsTheHandlerAndRemembersTheControl) {
  ui.Click({440, 360});
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(ui.events()->lastPressed(), &left->object());
  ui.Click({850, 370});  // on the label, which is no target: the button takes it
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(ui.events()->lastPressed(), &right->object());
  ui.Click({100, 100});
  EXPECT_EQ(ui.events()->lastPressed(), nullptr);
  EXPECT_EQ(leftClicks + rightClicks, 2);
}

TEST_F(Pointer, ReleaseElsewhereOrOnAnotherControlIsNoClick) {
  ui.Pointer(T::Down, {440, 360});
  ui.Pointer(T::Move, {840, 360});
  ui.Pointer(T::Up, {840, 360});
  ui.runner.Step(1);
  EXPECT_EQ(leftClicks + rightClicks, 0);
  EXPECT_EQ(ui.events()->lastPressed(), &left->object());
}

TEST_F(Pointer, NonInteractableButtonTakesThePressButDoesNothing) {
  left->SetInteractable(false);
  ui.Click({440, 360});
  EXPECT_EQ(leftClicks, 0);
  ui.video.BuildDrawList();
  EXPECT_EQ(left->targetGraphic->tint, left->disabledColor);
  left->SetInteractable(true);
  left->Click();
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(Pointer, ClickHandlerMayCloseItsOwnWindow) {
  left->onClick.AddListener([&] { canvas->GetComponent<ui::Canvas>()->SetEnabled(false); });
  ui.Click({440, 360});
  ui.Click({440, 360});
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(Pointer, DragEventsReachTheirHandlerPastTheThreshold) {
  auto* pad = ui::CreateImage(canvas, "Stick", {0, -200}, {200, 200}, {});
  auto* events = pad->object().AddComponent<ui::PointerEvents>();
  std::vector<std::string> seen;
  events->onBeginDrag = [&](const ui::PointerEventData&) { seen.push_back("begin"); };
  events->onDrag = [&](const ui::PointerEventData& e) {
    seen.push_back("drag " + std::to_string(static_cast<int>(e.position.x)));
  };
  events->onEndDrag = [&](const ui::PointerEventData&) { seen.push_back("end"); };
  ui.Pointer(T::Down, {640, 160});
  ui.Pointer(T::Move, {645, 160});  // inside the threshold
  ui.Pointer(T::Move, {700, 160});
  ui.Pointer(T::Move, {720, 160});
  ui.Pointer(T::Up, {720, 160});
  ui.runner.Step(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag 700", "drag 720", "end"}));
}

TEST_F(Pointer, DraggingAListCancelsTheClickOnItsRow) {
  ui::ScrollList* list = ui::CreateScrollList(canvas, "List", {0, 0}, {200, 120}, {});
  ui::Button* row = ui::CreateButton(&list->content->object(), "Row", "row", {}, {200, 300}, {});
  int rowClicks = 0;
  row->onClick.AddListener([&] { ++rowClicks; });
  ui.Pointer(T::Down, {640, 360});
  ui.Pointer(T::Move, {640, 400});
  ui.Pointer(T::Up, {640, 400});
  ui.runner.Step(1);
  EXPECT_EQ(rowClicks, 0);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 40);
  ui.input()->Inject(input::PointerEvent{T::Scroll, {640, 360}, {0, -10}});  // far past the end
  ui.runner.Step(1);
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->scrollRange());
  ui.Click({640, 360});
  EXPECT_EQ(rowClicks, 1);
}

TEST(TextInput, TypedCountTakesDigitsAndEndsOnEnter) {
  testing_support::UiWorld ui;
  ui::TextInput* field =
      ui::CreateTextInput(ui::CreateCanvas(ui.world(), "C"), "Count", {}, {200, 40}, "count");
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  ui.Click({640, 360});
  ASSERT_TRUE(field->focused());
  ui.input()->Inject(input::TextEvent{"1a2"});
  ui.input()->Inject(input::KeyEvent{input::Key::D, true});  // typing, not walking
  ui.input()->Inject(input::TextEvent{"<3"});
  ui.runner.Step(1);
  EXPECT_EQ(field->text(), "123");
  EXPECT_FALSE(ui.input()->GetAction(input::Action::MoveRight));
  ui.input()->Inject(input::KeyEvent{input::Key::D, false});
  ui.input()->Inject(input::KeyEvent{input::Key::Backspace, true});
  ui.input()->Inject(input::KeyEvent{input::Key::Return, true});
  ui.runner.Step(1);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
  EXPECT_EQ(field->TypedCount(), 12);
  // Keys move the player again once the edit is over.
  ui.input()->Inject(input::KeyEvent{input::Key::D, true});
  ui.runner.Step(1);
  EXPECT_TRUE(ui.input()->GetAction(input::Action::MoveRight));
}

TEST(TextInput, PressElsewhereEndsTheEditAndTheLimitHolds) {
  testing_support::UiWorld ui;
  ui::TextInput* field =
      ui::CreateTextInput(ui::CreateCanvas(ui.world(), "C"), "Count", {}, {200, 40}, "count");
  field->characterLimit = 3;
  ui.Click({640, 360});
  ui.input()->Inject(input::TextEvent{"98765"});
  ui.runner.Step(1);
  EXPECT_EQ(field->text(), "987");
  ui.Click({100, 100});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(field->textComponent->text, "987");
}

TEST(TextInput, CountsAreWholeNumbersOfAtLeastOne) {
  struct Case {
    const char* text;
    std::optional<int> count;
  };
  for (Case c : {Case{"1", 1}, Case{"007", 7}, Case{"2147483647", 2147483647}, Case{"0", {}},
                 Case{"", {}}, Case{"-3", {}}, Case{"+3", {}}, Case{"1.5", {}}, Case{" 4", {}},
                 Case{"2147483648", {}}, Case{"99999999999999999999", {}}})
    EXPECT_EQ(ui::TextInput::ParseCount(c.text), c.count) << c.text;
}

}  // namespace
