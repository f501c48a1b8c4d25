#pragma once

namespace engine {
class World;
}

// The templates the map set-up makes in every map scene, one builder file each.
namespace scenes {

// The player character and its dash, teleport and level-up effects.
void RegisterPlayerTemplates(engine::World& world);
// The map camera and the background layers.
void RegisterCameraTemplates(engine::World& world);

}  // namespace scenes
