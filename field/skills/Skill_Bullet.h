#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

// A projectile skill: its bullet flies 3.5 units the way the skill faces in 1.2 s.
class Skill_Bullet : public engine::Component {
 public:
  static constexpr float kDistance = 3.5f, kSeconds = 1.2f;

  engine::Ref<engine::Object> bullet;

  void Start() override;
};

}  // namespace field
