#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace anim {
class Animator;
}
namespace physics {
class BoxCollider;
}

namespace field {

class Player;

// Walking and facing, and the clamp that keeps the body inside the map's bounds.
class PlayerMove : public engine::Component {
 public:
  // The clamp's margins from the side walls and above the floor of the bounds.
  static constexpr float kSideMargin = 0.1f;
  static constexpr float kFloorMargin = 0.15f;

  void Start() override;

  // Faces the stick (also in the air); on ground it walks that way.
  void Walk(int leftRight);
  void WalkAnimation();
  // Keeps the body's box inside MapManager's walls; the dash skill calls it too.
  void WallProtect();

 private:
  void Find();
  Player* player();

  engine::Ref<Player> player_;
  engine::Ref<physics::BoxCollider> box_;
  engine::Ref<anim::Animator> animator_;
  bool found_ = false;
};

}  // namespace field
