#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

class Player;

// The trigger under the player's feet: Player.stand holds while it touches
// anything on the ground layer.
class PlayerFoot : public engine::Component {
 public:
  static constexpr int kGroundLayer = 8;

  engine::Ref<Player> player;

  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnTriggerExit(const engine::Contact& contact) override;
  void OnDisable() override;

 private:
  void Publish();
  int touching_ = 0;
};

}  // namespace field
