#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace field {

// Keeps the background layers behind the camera at 1 / 1.1 of its motion, so they
// seem far away.
class BackgroundMove : public engine::Component {
 public:
  static constexpr float kParallax = 1.1f;
  static constexpr float kLift = 0.51f;  // above the camera

  engine::Ref<engine::Object> target;  // the camera
  engine::Vec2 velocity;               // the smoothing's state

  void Start() override;
  void Move();
};

}  // namespace field
