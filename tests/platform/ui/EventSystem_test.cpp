/*
 * Feeds pointer, key and text input into an interface world and checks who receives it: buttons,
 * drag handlers, scroll lists, modal canvases and text fields. The Pointer fixture supplies a
 * canvas with two buttons that count their clicks, while the other tests build a world of their
 * own. Tests that send single events step the runner afterwards, so that the input is handled
 * before the counters are read. Screen points start at the bottom left and the canvas centre is
 * (640, 360), so a control at offset (0, -200) is hit at (640, 160).
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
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

// Members are initialised in the order they are declared, and that order matters: the world comes
// first, then the canvas made in it, then the buttons made on the canvas. Each test gets a fresh
// fixture, so both counts start at 0.
class Pointer : public ::testing::Test {
 protected:
  testing_support::UiWorld ui;
  engine::Object* canvas = ui::CreateCanvas(ui.world(), "Canvas");
  // Centred on (440, 360) and (840, 360), 160 x 60.
  ui::Button* left = ui::CreateButton(canvas, "Left", "L", {-200, 0}, {160, 60}, {1, 1, 1, 1});
  ui::Button* right = ui::CreateButton(canvas, "Right", "R", {200, 0}, {160, 60}, {1, 1, 1, 1});
  int leftClicks = 0, rightClicks = 0;

  // The listeners capture the fixture by reference and count into it, so a test can add further
  // listeners without losing the count.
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
  // No control lies here, so the press clears the remembered control instead of keeping the one
  // from the click before.
  ui.Click({100, 100});
  EXPECT_EQ(ui.events()->lastPressed(), nullptr);
  EXPECT_EQ(leftClicks + rightClicks, 2);
}

// A click needs the press and the release on the same control. The press lands on the left button
// and the release on the right one, so neither counts, but lastPressed still names the left one
// because the press alone sets it.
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
  // The disabled colour is looked for in the graphic's tint once a draw list has been built, not
  // straight after SetInteractable.
  ui.video.BuildDrawList();
  EXPECT_EQ(left->targetGraphic->tint, left->disabledColor);
  left->SetInteractable(true);
  // Click() runs the listeners from code, without a pointer event, and works again as soon as the
  // button is interactable.
  left->Click();
  EXPECT_EQ(leftClicks, 1);
}

// The added listener disables the canvas while the button is still running its listeners, which
// must not upset the button. The first click counts once; the second finds the canvas disabled, so
// the count stays at 1.
TEST_F(Pointer, ClickHandlerMayCloseItsOwnWindow) {
  left->onClick.AddListener([&] { canvas->GetComponent<ui::Canvas>()->SetEnabled(false); });
  ui.Click({440, 360});
  ui.Click({440, 360});
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(Pointer, DragEventsReachTheirHandlerPastTheThreshold) {
  // Centred on (640, 160) and 200 wide, the pad spans x 540 to 740, so the whole drag stays on it.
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
  // This move passes the threshold and yields two entries, begin and then drag 700. The 5 pixel
  // move before it leaves no entry, not even a late one.
  ui.Pointer(T::Move, {700, 160});
  ui.Pointer(T::Move, {720, 160});
  ui.Pointer(T::Up, {720, 160});
  ui.runner.Step(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag 700", "drag 720", "end"}));
}

// The press and the release both land on the same row, which would be a click if the list had not
// taken the movement as a drag. Moving up from y 360 to 400 scrolls by the same 40.
TEST_F(Pointer, DraggingAListCancelsTheClickOnItsRow) {
  ui::ScrollList* list = ui::CreateScrollList(canvas, "List", {0, 0}, {200, 120}, {});
  // The row is 300 high in a list of 120, so there is more to scroll than the 40 dragged.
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
  // The offset is clamped to the end of the range instead of running past it.
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->scrollRange());
  // The cancelled click belongs to that one press: a new press on the row counts as usual.
  ui.Click({640, 360});
  EXPECT_EQ(rowClicks, 1);
}

TEST_F(Pointer, AModalCanvasTakesTheClicksAndKeysMeantForWhatIsBeneath) {
  // Sort order 5 puts the cover above the fixture's canvas. Its only button sits at (640, 160),
  // away from the left button, so the first click hits nothing on the cover and must still not
  // fall through.
  engine::Object* cover = ui::CreateCanvas(ui.world(), "Cover", ui::RenderMode::ScreenOverlay, 5);
  cover->GetComponent<ui::Canvas>()->modal = true;
  ui::Button* ok = ui::CreateButton(cover, "OK", "OK", {0, -200}, {160, 60}, {1, 1, 1, 1});
  int okClicks = 0;
  ok->onClick.AddListener([&] { ++okClicks; });
  input::Input& in = *ui.input();
  in.Inject(input::KeyEvent{input::Key::Right, true, false});
  ui.Click({440, 360});
  EXPECT_EQ(leftClicks, 0) << "the button beneath the cover";
  EXPECT_FALSE(in.GetKey(input::Key::Right)) << "keys reach nothing while the cover is up";
  ui.Click({640, 160});
  EXPECT_EQ(okClicks, 1) << "the cover's own button";

  // A key held before the cover came up is let go under it, and stays let go.
  cover->SetActive(false);
  in.Inject(input::KeyEvent{input::Key::Left, true, false});
  ui.runner.Step(1);
  ASSERT_TRUE(in.GetKey(input::Key::Left));
  cover->SetActive(true);
  // The release arrives while the cover is up. If it were dropped like a press, the key would seem
  // held after the cover has gone.
  in.Inject(input::KeyEvent{input::Key::Left, false, false});
  ui.runner.Step(1);
  EXPECT_FALSE(in.GetKey(input::Key::Left));
  cover->SetActive(false);
  ui.Click({440, 360});
  EXPECT_EQ(leftClicks, 1) << "gone, the cover holds nothing back";
}

// Whether a modal canvas is shown is kept between keys while the tree stays the
// same: every change of the tree, and every change of the canvas's own fields,
// must show in the next answer.
TEST_F(Pointer, WhetherAModalCanvasIsShownFollowsEveryChange) {
  engine::Object* cover = ui::CreateCanvas(ui.world(), "Cover", ui::RenderMode::ScreenOverlay, 5);
  auto* coverCanvas = cover->GetComponent<ui::Canvas>();
  struct Change {
    const char* name;
    std::function<void()> make;
    bool modal;
  };
  // The steps build on each other, so their order matters: each expects the state left by the ones
  // before. After the destroy step neither cover nor coverCanvas may be used again, which is why
  // the last step makes a new canvas.
  const std::vector<Change> changes = {
      {"a plain canvas", [] {}, false},
      {"made modal", [&] { coverCanvas->modal = true; }, true},
      {"its canvas disabled", [&] { coverCanvas->SetEnabled(false); }, false},
      {"enabled again", [&] { coverCanvas->SetEnabled(true); }, true},
      {"its object deactivated", [&] { cover->SetActive(false); }, false},
      {"activated again", [&] { cover->SetActive(true); }, true},
      {"laid into another canvas", [&] { cover->SetParent(canvas); }, false},
      {"a root again", [&] { cover->SetParent(nullptr); }, true},
      {"drawn into the world", [&] { coverCanvas->renderMode = ui::RenderMode::WorldSpace; },
       false},
      {"an interface canvas again",
       [&] { coverCanvas->renderMode = ui::RenderMode::ScreenOverlay; }, true},
      {"destroyed", [&] { ui.world().Destroy(cover); }, false},
      {"a new modal canvas",
       [&] { ui::CreateCanvas(ui.world(), "Dialog")->GetComponent<ui::Canvas>()->modal = true; },
       true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.make();
    // Asked directly after the change, with no frame stepped between, so an answer kept from the
    // previous step would fail here.
    EXPECT_EQ(ui.events()->ModalShown(), change.modal);
  }
}

// A click meant for one screen never reaches the next: presses while a scene load
// is under way or just after a scene came in reach nothing, and a press begun
// before a scene came in clicks nothing when it is let go.
TEST(ScreenChange, AClickBetweenTwoScreensReachesNeither) {
  testing_support::UiWorld ui;
  int clicks = 0;
  // The callback runs for each load of the scene and hooks a new button to the same counter. The
  // button is 400 square in the centre, so (640, 360) hits it in the old screen and in the new
  // one.
  ui.world().RegisterScene("Next", [&](engine::World& w) {
    engine::Object* canvas = ui::CreateCanvas(w, "Next");
    ui::CreateButton(canvas, "Button", "B", {}, {400, 400}, {1, 1, 1, 1})->onClick.AddListener([&] {
      ++clicks;
    });
  });
  ASSERT_TRUE(ui.runner.Load("Next"));
  // Turns the settle time into frames at 60 a second, with 2 to spare because the cast cuts off
  // fractions: 0.5 seconds would give 32 steps.
  auto settle = [&] { ui.runner.Step(static_cast<int>(ui.events()->settleSeconds * 60) + 2); };
  settle();
  ui.Click({640, 360});
  ASSERT_EQ(clicks, 1) << "a settled screen takes its clicks";

  ui.world().LoadSceneAsync("Next");
  ui.Click({640, 360});
  EXPECT_EQ(clicks, 1) << "while the next screen loads";
  ASSERT_TRUE(ui.runner.StepUntil([&] { return !ui.world().LoadsPending(); }, 10));
  ui.Click({640, 360});
  EXPECT_EQ(clicks, 1) << "just after the next screen came in";
  settle();
  ui.Click({640, 360});
  EXPECT_EQ(clicks, 2);

  // A kept control (the interface beside the maps) outlives the change of screen.
  engine::Object* kept = ui::CreateCanvas(ui.world(), "Kept", ui::RenderMode::ScreenOverlay, 1);
  ui.world().KeepAcrossLoads(kept);
  int keptClicks = 0;
  ui::CreateButton(kept, "Menu", "M", {0, -300}, {100, 60}, {1, 1, 1, 1})->onClick.AddListener([&] {
    ++keptClicks;
  });
  settle();
  ui.Pointer(T::Down, {640, 60});
  ui.runner.Step(1);
  ui.world().LoadScene("Next");  // comes in at the end of this frame
  ui.runner.Step(1);
  // Waiting out the settle time before the release shows that the press is refused for its age,
  // not because the new screen is still settling.
  settle();
  ui.Pointer(T::Up, {640, 60});
  ui.runner.Step(1);
  EXPECT_EQ(keptClicks, 0) << "pressed before the new screen came in, let go after";
  // A press begun after the change works on the kept button. It lies at y 30 to 90, below the
  // scene's button, so clicks stays at 2.
  ui.Click({640, 60});
  EXPECT_EQ(keptClicks, 1);
  EXPECT_EQ(clicks, 2);
}

TEST(TextInput, TypedCountTakesDigitsAndEndsOnEnter) {
  testing_support::UiWorld ui;
  ui::TextInput* field =
      ui::CreateTextInput(ui::CreateCanvas(ui.world(), "C"), "Count", {}, {200, 40}, "count");
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  ui.Click({640, 360});
  ASSERT_TRUE(field->focused());
  // Characters other than digits are dropped one by one, not the whole event: 1a2 gives 12, and <3
  // then appends 3.
  ui.input()->Inject(input::TextEvent{"1a2"});
  ui.input()->Inject(input::KeyEvent{input::Key::D, true});  // typing, not walking
  ui.input()->Inject(input::TextEvent{"<3"});
  ui.runner.Step(1);
  EXPECT_EQ(field->text(), "123");
  EXPECT_FALSE(ui.input()->GetAction(input::Action::MoveRight));
  ui.input()->Inject(input::KeyEvent{input::Key::D, false});
  // Backspace takes the 3 off before Return ends the edit, so the listener gets 12, and gets it
  // once.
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
  // The limit cuts the typed text after three characters and keeps the front part, rather than
  // refusing the event.
  ui.input()->Inject(input::TextEvent{"98765"});
  ui.runner.Step(1);
  EXPECT_EQ(field->text(), "987");
  ui.Click({100, 100});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(field->textComponent->text, "987");
}

// Only plain digits are accepted, so signs, spaces and points give no count. Leading zeros are
// fine, zero itself is not, and 2147483647 is the largest result: one more gives no count instead
// of wrapping round.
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
