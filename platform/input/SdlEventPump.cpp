/*
 * Drains SDL's event queue once per Pump and translates what it finds into the input module's own
 * events. The window callback sees each event first and may take it; quit, key and text events are
 * then handled in Pump, and the rest goes to PumpMouse. Nothing is applied here: events are only
 * injected, and Input applies them after Pump returns.
 */
#include "platform/input/SdlEventPump.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/video/Screen.h"

namespace input {
namespace {

engine::Vec2 ScreenPoint(int x, int y) {
  // SDL counts y down from the top, so y 0 becomes kScreenHeight and a y of kScreenHeight becomes
  // 0.
  return {static_cast<float>(x), static_cast<float>(video::kScreenHeight - y)};
}

void PumpMouse(const SDL_Event& e, Input& input, engine::Vec2& last) {
  using Type = PointerEvent::Type;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      last = ScreenPoint(e.motion.x, e.motion.y);
      input.Inject(PointerEvent{Type::Move, last, {}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      last = ScreenPoint(e.button.x, e.button.y);
      input.Inject(PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, last, {}});
      break;
    case SDL_MOUSEWHEEL:
      // A scroll is placed at the last known pointer position, which may come from a motion
      // earlier in the same pump.
      input.Inject(PointerEvent{
          Type::Scroll, last, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
      break;
    default:
      break;
  }
}

}  // namespace

Key SdlEventPump::KeyOf(int k) {
  // Letters are consecutive both in SDL's scancodes and in Key, so an offset is enough: the C
  // scancode lies 2 past A, which gives 'C' and then Key::C.
  if (k >= SDL_SCANCODE_A && k <= SDL_SCANCODE_Z)
    return LetterKey(static_cast<char>('A' + (k - SDL_SCANCODE_A)));
  // The number row runs 1 to 9, then 0; so does the keypad.
  if (k >= SDL_SCANCODE_1 && k <= SDL_SCANCODE_9) return DigitKey(k - SDL_SCANCODE_1 + 1);
  if (k >= SDL_SCANCODE_KP_1 && k <= SDL_SCANCODE_KP_9) return DigitKey(k - SDL_SCANCODE_KP_1 + 1);
  switch (k) {
    // Zero follows nine in SDL's order, so the range arithmetic above would give digit 10 for it.
    case SDL_SCANCODE_0:
    case SDL_SCANCODE_KP_0:
      return Key::Num0;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    default:
      return Key::Unknown;
  }
}

void SdlEventPump::Pump(Input& input) {
  // Tracked locally because input.mousePosition() does not change until the injected events are
  // applied.
  engine::Vec2 last = input.mousePosition();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (windowEvents_ && windowEvents_(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        input.Inject(QuitEvent{});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key key = KeyOf(e.key.keysym.scancode);
        // Unmapped keys are dropped, as they would all share the one held bit of Key::Unknown.
        if (key != Key::Unknown)
          input.Inject(KeyEvent{key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
        break;
      }
      case SDL_TEXTINPUT:
        // Copies the text into the event, since the next poll overwrites e.
        input.Inject(TextEvent{e.text.text});
        break;
      default:
        PumpMouse(e, input, last);
        break;
    }
  }
}

}  // namespace input
