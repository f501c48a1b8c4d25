#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

class CameraMove;
class CameraWall;

// The map camera: once per physics step it follows the player, then stays inside
// the map's bounds.
class Cameras : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Main Camera(Clone)";

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<CameraMove> move_;
  engine::Ref<CameraWall> wall_;
};

}  // namespace field
