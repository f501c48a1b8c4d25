#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace field {

class Player;

// Skill casting from the quick slots: the cast spends the skill's MP and makes the
// skill at the character, facing its way; the button then cools down, its fill (child
// 1) running from full to empty and its text (child 2) counting the seconds.
class ControllerSkill : public engine::Component {
 public:
  // The skills of one character: a quick-slot entry above this is empty.
  static constexpr int kSkillCount = 8;
  static constexpr size_t kFillChild = 1, kTimeChild = 2;

  engine::Ref<Player> player;
  std::vector<engine::Ref<engine::Object>> skillButton;

  // Casts skill `skillIndex` from button `button`; -1 is an empty quick slot.
  void SkillButtonSetting(int skillIndex, int button);
  // Whether no button is cooling down.
  bool SkillChange() const;
  bool cooling(int button) const;

  // The seconds a cooling button shows: whole seconds from 1 up, tenths below, then
  // nothing.
  static std::string SecondsText(float remaining);

 private:
  bool MayCast(int button) const;
  void Cast(int skillIndex);
  engine::Routine Cooldown(int button, float seconds);
  void ShowCooldown(int button, float fill, const std::string& text) const;

  std::array<bool, kSkillCount> cooling_{};
};

}  // namespace field
