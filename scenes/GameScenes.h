#pragma once

#include <filesystem>

#include "field/maps/MapCatalog.h"

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kSlotsScene = "Slots";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kUiScene = "UI";

// Physics layers of the field beside the game's fixed ones (8 ground, 11 monsters,
// 13 loot, 15 NPCs, 16 boss attacks).
inline constexpr int kPlayerLayer = 9;
inline constexpr int kPetLayer = 10;
inline constexpr int kPortalLayer = 12;
// The loot's foot, which meets the ground alone.
inline constexpr int kLootFootLayer = 14;

// "Slots", "Loading", "UI", one map scene per file under the maps folder, and the
// templates the map scenes make (player, pet, camera, background, shared assets).
void RegisterGameScenes(engine::World& world,
                        const std::filesystem::path& mapsFolder = std::filesystem::path());

void BuildSlots(engine::World& world);
void BuildLoading(engine::World& world);
void BuildUi(engine::World& world);
void RegisterGameTemplates(engine::World& world);
// The objects of one map scene from its read file: ground and platforms, portals,
// monsters, NPCs and the map itself. Faults the file reported are logged first.
void BuildMapScene(engine::World& world, const field::MapFile& file);
// Registers one builder per map file; returns how many.
int RegisterMapScenes(engine::World& world, const std::filesystem::path& folder);
// Registers the scene of one map, built from what `read` gives, and enters the map in
// the world's catalogue (a kept object "MapCatalog"), which every entry into a map
// asks first.
void RegisterMapScene(engine::World& world, int mapId, field::MapCatalog::Reader read);
field::MapCatalog& MapCatalogOf(engine::World& world);

}  // namespace scenes
