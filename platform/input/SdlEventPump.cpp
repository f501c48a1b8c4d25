#include "platform/input/SdlEventPump.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/video/Screen.h"

namespace input {
namespace {

engine::Vec2 ScreenPoint(int x, int y) {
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
      input.Inject(PointerEvent{
          Type::Scroll, last, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
      break;
    default:
      break;
  }
}

}  // namespace

Key SdlEventPump::KeyOf(int32_t k) {
  if (k >= SDLK_a && k <= SDLK_z) return LetterKey(static_cast<char>('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return DigitKey(k - SDLK_0);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return DigitKey(k - SDLK_KP_1 + 1);
  switch (k) {
    case SDLK_KP_0:
      return Key::Num0;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_DELETE:
      return Key::Delete;
    default:
      return Key::Unknown;
  }
}

void SdlEventPump::Pump(Input& input) {
  static_assert(sizeof(SDL_Keycode) == sizeof(int32_t));
  engine::Vec2 last = input.mousePosition();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        input.Inject(QuitEvent{});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key key = KeyOf(e.key.keysym.sym);
        if (key != Key::Unknown)
          input.Inject(KeyEvent{key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
        break;
      }
      case SDL_TEXTINPUT:
        input.Inject(TextEvent{e.text.text});
        break;
      default:
        PumpMouse(e, input, last);
        break;
    }
  }
}

}  // namespace input
