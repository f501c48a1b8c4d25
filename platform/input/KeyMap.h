#pragma once

#include <utility>
#include <vector>

#include "platform/input/Key.h"

namespace input {

// What a key means to the game on the desktop, in place of the phone's touch
// controls and back key.
enum class Action {
  MoveLeft,
  MoveRight,
  Up,
  Jump,
  Back,
  TeleportUp,
  TeleportDown,
  HpPotion,
  MpPotion,
  Skill1,
  Skill2,
  Skill3,
  Skill4,
  Skill5,
  Skill6,
  Skill7,
  Skill8,
  Auto,
};

inline constexpr int kActionCount = static_cast<int>(Action::Auto) + 1;
// The quick slots that have a button, and so a key.
inline constexpr int kSkillSlots = 8;

// The skill slot action for slot 0 to 7.
constexpr Action SkillAction(int slot) {
  return static_cast<Action>(static_cast<int>(Action::Skill1) + slot);
}

class KeyMap {
 public:
  // Arrows or A/D move, Up or W is up, Space jumps, 1 to 8 are the skill slots,
  // E and Q teleport up and down, Z and X take the HP and MP potions, T is the auto
  // button, Escape is the back key.
  static KeyMap Desktop();

  void Bind(Key key, Action action) { bindings_.emplace_back(key, action); }
  void Clear() { bindings_.clear(); }
  std::vector<Action> ActionsOf(Key key) const;
  std::vector<Key> KeysOf(Action action) const;

 private:
  std::vector<std::pair<Key, Action>> bindings_;
};

}  // namespace input
