#pragma once

#include "platform/engine/Component.h"

namespace field {

// The dash skill: the skill and the character rush 3.15 units the way they face in
// 0.3 s, the character kept inside the map's walls on the way.
class Skill_Move : public engine::Component {
 public:
  static constexpr float kDistance = 3.15f, kSeconds = 0.3f;

  void Start() override;
};

}  // namespace field
