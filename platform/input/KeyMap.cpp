/*
 * Keeps the bindings as a flat list of pairs that both lookups scan from the start. A key may have
 * several actions and an action several keys; results come in binding order, and an unbound key or
 * action gives an empty list.
 */
#include "platform/input/KeyMap.h"

namespace input {

KeyMap KeyMap::Desktop() {
  KeyMap m;
  m.Bind(Key::Left, Action::MoveLeft);
  m.Bind(Key::A, Action::MoveLeft);
  m.Bind(Key::Right, Action::MoveRight);
  m.Bind(Key::D, Action::MoveRight);
  m.Bind(Key::Up, Action::Up);
  m.Bind(Key::W, Action::Up);
  m.Bind(Key::Space, Action::Jump);
  m.Bind(Key::Escape, Action::Back);
  m.Bind(Key::E, Action::TeleportUp);
  m.Bind(Key::Q, Action::TeleportDown);
  m.Bind(Key::Z, Action::HpPotion);
  m.Bind(Key::X, Action::MpPotion);
  m.Bind(Key::T, Action::Auto);
  // Slots count from 0 but their keys from 1: slot 0 is Num1 and slot 7 is Num8.
  for (int slot = 0; slot < kSkillSlots; ++slot) m.Bind(DigitKey(slot + 1), SkillAction(slot));
  return m;
}

std::vector<Action> KeyMap::ActionsOf(Key key) const {
  std::vector<Action> out;
  for (auto& [k, a] : bindings_)
    if (k == key) out.push_back(a);
  return out;
}

std::vector<Key> KeyMap::KeysOf(Action action) const {
  std::vector<Key> out;
  for (auto& [k, a] : bindings_)
    if (a == action) out.push_back(k);
  return out;
}

}  // namespace input
