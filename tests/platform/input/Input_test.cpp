/*
 * Follows input from raw events to what game code reads: actions, keys, one touch and a quit flag.
 * Events are injected directly, or by a source that is pumped as the frame runs, and a frame is
 * then stepped before the state is read. Pressed and released flags describe a single frame, while
 * held states last until the release. Separate tests check the key tables, including the
 * translation from SDL key positions.
 */
#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/input/KeyMap.h"
#include "platform/input/SdlEventPump.h"

namespace {

using input::Action;
using input::Key;
using input::KeyEvent;
using input::PointerEvent;

class InputTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  // The world owns the component, so the pointer stays good as long as the runner does.
  input::Input* in = runner.world().CreateObject("EventSystem")->AddComponent<input::Input>();

  // Shares its name with the key enum. In the tests a call such as Key(Key::D, true) still works,
  // because a name before :: is looked up among types and namespaces and skips this function.
  void Key(Key k, bool down) { in->Inject(KeyEvent{k, down}); }
  void Frame() { runner.Step(1); }
};

// Whole lists are compared, so an extra action on a key fails just as a missing one does. Keys
// without a binding give an empty list.
TEST(KeyMap, DesktopBindings) {
  auto map = input::KeyMap::Desktop();
  struct Case {
    Key key;
    std::vector<Action> actions;
  };
  for (const Case& c : std::vector<Case>{{Key::Left, {Action::MoveLeft}},
                                         {Key::A, {Action::MoveLeft}},
                                         {Key::Right, {Action::MoveRight}},
                                         {Key::D, {Action::MoveRight}},
                                         {Key::Up, {Action::Up}},
                                         {Key::W, {Action::Up}},
                                         {Key::Space, {Action::Jump}},
                                         {Key::Escape, {Action::Back}},
                                         {Key::Num1, {Action::Skill1}},
                                         {Key::Num5, {Action::Skill5}},
                                         {Key::Num8, {Action::Skill8}},
                                         {Key::Num9, {}},  // eight quick slots have buttons
                                         {Key::E, {Action::TeleportUp}},
                                         {Key::Q, {Action::TeleportDown}},
                                         {Key::Z, {Action::HpPotion}},
                                         {Key::X, {Action::MpPotion}},
                                         {Key::T, {Action::Auto}},
                                         {Key::Num0, {}},
                                         {Key::S, {}},
                                         {Key::Down, {}}})
    EXPECT_EQ(map.ActionsOf(c.key), c.actions) << static_cast<int>(c.key);
}

TEST(KeyMap, SdlKeysAreReadByTheirPlace) {
  struct Case {
    int scancode;
    Key key;
  };
  // The keypad 7 and the 7 of the number row would both mean Num7, while keys the game has no name
  // for become Unknown.
  for (Case c : {Case{SDL_SCANCODE_A, Key::A}, Case{SDL_SCANCODE_W, Key::W},
                 Case{SDL_SCANCODE_1, Key::Num1}, Case{SDL_SCANCODE_9, Key::Num9},
                 Case{SDL_SCANCODE_0, Key::Num0}, Case{SDL_SCANCODE_KP_7, Key::Num7},
                 Case{SDL_SCANCODE_SPACE, Key::Space}, Case{SDL_SCANCODE_ESCAPE, Key::Escape},
                 Case{SDL_SCANCODE_RETURN, Key::Return}, Case{SDL_SCANCODE_LEFT, Key::Left},
                 Case{SDL_SCANCODE_GRAVE, Key::Unknown}, Case{SDL_SCANCODE_F11, Key::Unknown}})
    EXPECT_EQ(input::SdlEventPump::KeyOf(c.scancode), c.key) << c.scancode;
}

// Events pushed into SDL's own queue, as the window would deliver them.
class SdlPumpTest : public InputTest {
 protected:
  // The event subsystem is enough for the queue, so no window is opened. A failure here is fatal
  // and keeps the test body from running.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Takes the typed symbol and the physical position separately so that they can disagree, as they
  // do on other layouts.
  static void Push(SDL_Keycode typed, SDL_Scancode place) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = typed;
    e.key.keysym.scancode = place;
    SDL_PushEvent(&e);
  }
};

TEST_F(SdlPumpTest, AKeyMeansItsPlaceOnAnyLayout) {
  // On a French keyboard the key where a US one has A types "q", and the one where
  // it has W types "z": they still walk left and go up.
  in->SetSource(std::make_shared<input::SdlEventPump>());
  Push(SDLK_q, SDL_SCANCODE_A);
  Push(SDLK_z, SDL_SCANCODE_W);
  Frame();
  EXPECT_TRUE(in->GetAction(Action::MoveLeft));
  EXPECT_TRUE(in->GetAction(Action::Up));
  // The typed "q" must not count as the Q key, which is bound to a different action.
  EXPECT_FALSE(in->GetKey(Key::Q));
}

TEST_F(InputTest, ActionsAreHeldPressedAndReleasedPerFrame) {
  Key(Key::D, true);
  Frame();
  EXPECT_TRUE(in->GetActionDown(Action::MoveRight));
  EXPECT_TRUE(in->GetAction(Action::MoveRight));
  EXPECT_EQ(in->Horizontal(), 1);
  Key(Key::D, true);  // a repeat is no new press
  Frame();
  EXPECT_FALSE(in->GetActionDown(Action::MoveRight));
  EXPECT_TRUE(in->GetAction(Action::MoveRight));
  // D is still held, so right (+1) and left (-1) cancel out to 0. Once D is released, left alone
  // gives -1.
  Key(Key::Left, true);
  Frame();
  EXPECT_EQ(in->Horizontal(), 0);  // both ways at once
  Key(Key::D, false);
  Frame();
  EXPECT_TRUE(in->GetActionUp(Action::MoveRight));
  EXPECT_EQ(in->Horizontal(), -1);
  // With no new event, the release flag is gone after one frame.
  Frame();
  EXPECT_FALSE(in->GetActionUp(Action::MoveRight));
}

TEST_F(InputTest, EitherKeyOfAnActionHoldsIt) {
  Key(Key::W, true);
  Key(Key::Up, true);
  // Press and release of W fall into the same frame. The release is still reported for the key,
  // but the action stays held because the up arrow is down.
  Key(Key::W, false);
  Frame();
  EXPECT_TRUE(in->GetAction(Action::Up));
  EXPECT_TRUE(in->GetKeyUp(Key::W));
  Key(Key::Escape, true);
  Frame();
  EXPECT_TRUE(in->backHeld());
}

TEST_F(InputTest, TheMouseIsOneTouch) {
  using T = PointerEvent::Type;
  EXPECT_EQ(in->touchCount(), 0);
  in->Inject(PointerEvent{T::Down, {100, 200}, {}});
  Frame();
  ASSERT_EQ(in->touchCount(), 1);
  EXPECT_EQ(in->GetTouch(0).phase, input::TouchPhase::Began);
  EXPECT_TRUE(in->GetMouseButtonDown());
  in->Inject(PointerEvent{T::Down, {100, 200}, {}});  // a second button adds no touch
  // The delta is measured from the last position: 130 - 100 = 30 and 180 - 200 = -20. The repeated
  // press at the old place does not restart the touch.
  in->Inject(PointerEvent{T::Move, {130, 180}, {}});
  Frame();
  EXPECT_EQ(in->GetTouch(0).phase, input::TouchPhase::Moved);
  EXPECT_EQ(in->GetTouch(0).deltaPosition, (engine::Vec2{30, -20}));
  EXPECT_FALSE(in->GetMouseButtonDown());
  // A frame without pointer events turns the held touch from moved to stationary.
  Frame();
  EXPECT_EQ(in->GetTouch(0).phase, input::TouchPhase::Stationary);
  in->Inject(PointerEvent{T::Up, {130, 180}, {}});
  // The ended touch is still listed for this one frame, so that readers can see it finish. After
  // the next frame the count is 0, but the mouse position is kept.
  Frame();
  EXPECT_EQ(in->GetTouch(0).phase, input::TouchPhase::Ended);
  EXPECT_TRUE(in->GetMouseButtonUp());
  Frame();
  EXPECT_EQ(in->touchCount(), 0);
  EXPECT_EQ(in->mousePosition(), (engine::Vec2{130, 180}));
}

TEST_F(InputTest, AKeyHandlerCanKeepKeysFromTheMapAndQuitIsRemembered) {
  // Returning true consumes the key, so Space does not reach the map and A does.
  in->keyHandler = [](const KeyEvent& e) { return e.key == Key::Space; };
  Key(Key::Space, true);
  Key(Key::A, true);
  in->Inject(input::QuitEvent{});
  Frame();
  EXPECT_FALSE(in->GetAction(Action::Jump));
  EXPECT_TRUE(in->GetAction(Action::MoveLeft));
  EXPECT_TRUE(in->quitRequested());
}

TEST_F(InputTest, EventsComeFromTheSourceEachFrame) {
  struct Scripted : input::EventSource {
    int pumps = 0;
    void Pump(input::Input& to) override {
      // The press comes on the second pump and is visible after that same frame, so the source is
      // pumped before the frame's state is worked out.
      if (++pumps == 2) to.Inject(KeyEvent{Key::Space, true});
    }
  };
  // Ownership is shared with the input, so the test can go on reading the pump count.
  auto source = std::make_shared<Scripted>();
  in->SetSource(source);
  Frame();
  EXPECT_FALSE(in->GetActionDown(Action::Jump));
  Frame();
  EXPECT_TRUE(in->GetActionDown(Action::Jump));
  EXPECT_EQ(source->pumps, 2);
  // Space was pressed and not released, so Jump would still be held here if disabling did not
  // clear it.
  in->SetEnabled(false);  // a disabled input takes nothing and holds nothing
  Frame();
  EXPECT_EQ(source->pumps, 2);
  EXPECT_FALSE(in->GetAction(Action::Jump));
}

}  // namespace
