#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace anim {
class Animator;
}
namespace physics {
class Rigidbody;
}

namespace field {

class Controller;
class Player;
class Player_Foot;

// Jump, air dash, fall and landing, by the body's gravity and impulses. On ground
// jumpCount is 0; the first press jumps (1), a press in the air dashes (2), a third
// is lost; the landing resets it.
class PlayerJump : public engine::Component {
 public:
  static constexpr float kGravity = 2.5f;       // gravity scale, also after a landing
  static constexpr float kDashGravity = 2.0f;   // gravity scale after a dash
  static constexpr float kSideImpulse = 2.35f;  // a jump with the stick held
  static constexpr float kDashForward = 7.0f;   // times the horizontal scale
  static constexpr float kDashUp = 3.4f;
  static constexpr float kFallingSpeed = -0.1f;  // below this the body falls
  static constexpr float kFallCap = -5.8f;       // the fastest fall
  static constexpr float kRisingSpeed = 0.1f;    // above this the body rises

  bool stand = false;  // false until the first landing
  int jumpCount = 0;
  bool falling = false;
  bool jumpRequest = false;
  bool dashRequest = false;
  int jumpForceFactor = 7;
  std::string effect;  // the dash effect's template
  // Set by the platform teleport: the next step that finds the foot on the ground
  // and the body not rising lands, even if the foot touched the platform at once.
  bool landAfterTeleport = false;

  void Start() override;

  void Jump(Controller* controller);
  void Jumping(int leftRight);
  void Dashing();
  void Fallilng();
  void Landing();
  void LandAfterTeleport();
  void JumpAnimation();

 private:
  void Find();
  void Settle();

  engine::Ref<Player> player_;
  engine::Ref<physics::Rigidbody> body_;
  engine::Ref<anim::Animator> animator_;
  engine::Ref<Player_Foot> foot_;
  bool found_ = false;
};

}  // namespace field
