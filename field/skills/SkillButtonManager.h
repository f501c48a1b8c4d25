#pragma once

#include "platform/engine/Singleton.h"

namespace field {

// The skill panel's markers of newly unlocked skills. Red, the check a level-up
// asks for, does nothing until the skill panel comes.
class SkillButtonManager : public engine::Singleton<SkillButtonManager> {
 public:
  void Red() {}
};

}  // namespace field
