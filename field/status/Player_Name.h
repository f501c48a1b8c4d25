#pragma once

#include "platform/engine/Component.h"

namespace field {

// The name plate over the character: the signed-in name at world size 1, never
// mirrored when the character turns. Its child 0 carries the text.
class Player_Name : public engine::Component {
 public:
  float baseScale = 1;

  void Start() override;
  void Update() override;
};

}  // namespace field
