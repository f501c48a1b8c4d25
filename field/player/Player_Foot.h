#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

class Player;

// The sensor under the player's feet: its first touch of anything on the ground
// layer is a landing (which counts only while falling); it also knows whether it
// touches the ground now, for the landing after a teleport.
class Player_Foot : public engine::Component {
 public:
  static constexpr int kGroundLayer = 8;

  engine::Ref<Player> player;

  bool touchingGround() const { return touching_ > 0; }

  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnTriggerExit(const engine::Contact& contact) override;
  void OnDisable() override { touching_ = 0; }

 private:
  int touching_ = 0;
};

}  // namespace field
