#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace anim {
class Animator;
}

namespace field {

class PlayerAttack;
class PlayerBody;
class PlayerCalc;
class PlayerCostume;
class PlayerJump;
class PlayerMove;

// The player character's root: it drives its six siblings in one fixed order every
// physics step and copies their flags, which monsters, portals, skills, the pet and
// auto play read. Walking moves the object directly; jumps, dashes and falls are the
// body's gravity and impulses.
class Player : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Player(Clone)";

  engine::Vec3 moveVelocity;  // (-1, 0, 0), (0, 0, 0) or (1, 0, 0)
  bool attackAnimation = false;
  bool stand = false;
  bool die = false;
  int jumpCount = 0;
  bool attack = false;
  int speedFactor = 2;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Landing();
  // Death: the death handling, and the figure fades out over 0.4 s.
  void Die();
  // A skill was cast (true): the attack pose follows at the next physics step.
  void Attack(bool cast);
  void IdleAnimation();

  // The facing: -1 left, 1 right (the sign of the horizontal scale).
  float Facing() const;

  PlayerCalc* calc() const { return calc_.Get(); }
  PlayerMove* move() const { return move_.Get(); }
  PlayerBody* body() const { return body_.Get(); }
  PlayerJump* jumping() const { return jump_.Get(); }
  PlayerAttack* attacking() const { return attack_.Get(); }
  PlayerCostume* costume() const { return costume_.Get(); }
  anim::Animator* animator() const { return animator_.Get(); }

 private:
  void FindSiblings();
  void CopyFlags();
  void Step();

  engine::Ref<PlayerCalc> calc_;
  engine::Ref<PlayerMove> move_;
  engine::Ref<PlayerBody> body_;
  engine::Ref<PlayerJump> jump_;
  engine::Ref<PlayerAttack> attack_;
  engine::Ref<PlayerCostume> costume_;
  engine::Ref<anim::Animator> animator_;
  bool found_ = false;
};

}  // namespace field
