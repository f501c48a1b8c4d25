#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace field {

// The short-lived hit object of a boss attack: the player's contact damage reads its
// attack while it touches the player. It lasts 0.1 s, and goes at once when the boss
// bar closes.
class BossAttack : public engine::Component {
 public:
  static constexpr int kLayer = 16;
  static constexpr double kLifeSeconds = 0.1;

  int attack = 0;

  void Start() override;
  void Update() override;
  void DestroySelf();

 private:
  engine::Routine Life();
};

}  // namespace field
