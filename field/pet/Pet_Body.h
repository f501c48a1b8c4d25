#pragma once

#include "platform/engine/Component.h"

namespace field {

// The pet's trigger: loot it touches flies to the character.
class Pet_Body : public engine::Component {
 public:
  void OnTriggerEnter(const engine::Contact& contact) override;
};

}  // namespace field
