#include "scenes/Registry.h"

#include "scenes/GameScenes.h"
#include "scenes/SceneNames.h"

namespace scenes {
namespace {

void BuildBoot(engine::World& world) {
  // The start-up manager's object; the start-up chain is assembled on it.
  world.CreateObject("SystemManager");
}

}  // namespace

void RegisterAll(engine::World& world) {
  world.RegisterScene(kBootScene, BuildBoot);
  RegisterGameScenes(world);
}

}  // namespace scenes
