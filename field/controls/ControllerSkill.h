#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

class Player;

// Skill casting from the quick slots. The cast itself comes with the skills: until
// then SkillButtonSetting does nothing and no button is cooling down.
class ControllerSkill : public engine::Component {
 public:
  // The skills of one character: a quick-slot entry above this is empty.
  static constexpr int kSkillCount = 8;

  engine::Ref<Player> player;
  std::vector<engine::Ref<engine::Object>> skillButton;

  void SkillButtonSetting(int skillIndex, int button) { (void)skillIndex, (void)button; }
  bool SkillChange() const { return true; }
};

}  // namespace field
