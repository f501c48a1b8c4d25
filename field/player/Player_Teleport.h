#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace physics {
class Rigidbody;
}

namespace field {

// The teleport straight up onto the platform above or down onto the one below,
// by a ray against the ground layer. A miss says the platform is too far.
class Player_Teleport : public engine::Component {
 public:
  static constexpr float kUpRay = 2.31f;
  static constexpr float kDownStart = 0.6f;  // below the player's position
  static constexpr float kDownRay = 2.6f;
  static constexpr float kStandHeight = 0.36f;  // the position above the surface it lands on
  // How far the surfaces may lie apart: up from a floor to the platform above it, and
  // down from a platform to the surface below it.
  static constexpr float kUpReach = kUpRay + kStandHeight;                   // 2.67
  static constexpr float kDownReach = kDownStart + kDownRay - kStandHeight;  // 2.84

  std::string effect;  // the teleport effect's template

  void Start() override;
  // True when a platform was found and the player moved onto it.
  bool TeleportUp();
  bool TeleportDown();

 private:
  void Find();
  bool Teleport(engine::Vec2 from, engine::Vec2 direction, float distance);

  engine::Ref<physics::Rigidbody> body_;
  bool found_ = false;
};

}  // namespace field
