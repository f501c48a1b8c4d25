#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace video {
class SpriteRenderer;
}

namespace field {

// The map's background picture, on the nine renderers of the background layer.
class BackgroundDraw : public engine::Component {
 public:
  std::array<engine::Ref<video::SpriteRenderer>, 9> backgroundImage;
  std::string targetSprite;  // the map's background sprite

  void Start() override;
};

}  // namespace field
