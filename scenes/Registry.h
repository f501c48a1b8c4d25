#pragma once

#include "platform/engine/World.h"
#include "scenes/BootScene.h"

namespace scenes {

// Registers every scene builder and object template of the program with a world: the
// boot scene with the run's options, the game's scenes and the widget demo. The one
// place a scene of the program is registered.
void RegisterAll(engine::World& world, BootOptions boot);

}  // namespace scenes
