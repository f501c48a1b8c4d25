#pragma once

#include "platform/video/Sprite.h"

namespace engine {
class World;
}

// The templates the map set-up makes in every map scene, one builder file each.
namespace scenes {

// The player character and its dash, teleport and level-up effects.
void RegisterPlayerTemplates(engine::World& world);
// The standing look of a costume (0 to 4) as the figure wears it, for previews; the
// basic look for a number outside them.
video::Sprite CostumeLook(int costume);
// The map camera and the background layers.
void RegisterCameraTemplates(engine::World& world);

}  // namespace scenes
