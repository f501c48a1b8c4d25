#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

class BackgroundMove;
class BackgroundSky;

// The background layers of a map: they follow the camera at a distance and show the
// map's own sky and background; the clouds scroll. Moves once per physics step.
class Background : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void SetUp();

  engine::Ref<BackgroundMove> move_;
  engine::Ref<BackgroundSky> sky_;
  bool setUp_ = false;
};

}  // namespace field
