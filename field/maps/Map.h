#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace physics {
class BoxCollider;
}

namespace field {

// The one component of a map scene: when its object is created it measures the
// map's bounds from `mapsize`, has MapManager populate the scene, and fades in.
// Under its object sit "Portal" (with "Spawn" and the portals) and the rest.
class Map : public engine::Component {
 public:
  engine::Ref<physics::BoxCollider> mapsize;
  std::string skyImage, backgroundImage;  // sprites, read by the background layers
  std::string bgm;                        // the map's music clip

  void Awake() override;
};

}  // namespace field
