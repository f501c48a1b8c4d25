/*
 * Registers the three fixed scenes, the templates and the map scenes with the world; an empty maps
 * folder means MapFile's default one.
 */
#include "scenes/GameScenes.h"

#include "field/maps/MapFile.h"
#include "platform/engine/World.h"

namespace scenes {

void RegisterGameScenes(engine::World& world, const std::filesystem::path& mapsFolder) {
  world.RegisterScene(kSlotsScene, BuildSlots);
  world.RegisterScene(kLoadingScene, BuildLoading);
  world.RegisterScene(kUiScene, BuildUi);
  RegisterGameTemplates(world);
  RegisterMapScenes(world, mapsFolder.empty() ? field::MapFile::Folder() : mapsFolder);
}

}  // namespace scenes
