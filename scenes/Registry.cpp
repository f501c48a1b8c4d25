#include "scenes/Registry.h"

#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"

namespace scenes {

void RegisterAll(engine::World& world) {
  // With every switch off; the app registers it again with its configuration.
  RegisterBootScene(world, BootOptions{});
  RegisterGameScenes(world);
}

}  // namespace scenes
