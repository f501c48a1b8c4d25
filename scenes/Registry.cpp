/*
 * Hands one world to three registration functions in turn; the boot scene alone takes the options.
 */
#include "scenes/Registry.h"

#include <utility>

#include "scenes/GameScenes.h"
#include "scenes/WidgetDemo.h"

namespace scenes {

void RegisterAll(engine::World& world, BootOptions boot) {
  RegisterBootScene(world, std::move(boot));
  RegisterGameScenes(world);
  RegisterWidgetDemo(world);
}

}  // namespace scenes
