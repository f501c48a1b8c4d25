#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace video {
class SpriteRenderer;
}

namespace field {

// The cloud strips of the map's sky, scrolling left for ever.
class BackgroundSky : public engine::Component {
 public:
  static constexpr float kWrapAt = -13.06f;  // local x at which a strip moves on
  static constexpr float kWrapBy = 26.12f;

  std::array<engine::Ref<video::SpriteRenderer>, 4> sky;
  std::string targetSprite;  // the map's sky sprite
  float cloudSpeed = 0.15f;  // world units a second

  void Start() override;
  void MoveCloud();
};

}  // namespace field
