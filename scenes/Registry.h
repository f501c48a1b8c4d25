#pragma once

#include "platform/engine/World.h"

namespace scenes {

// Registers every scene builder and object template of the game with a world.
void RegisterAll(engine::World& world);

}  // namespace scenes
