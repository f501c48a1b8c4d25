#pragma once

#include <string>

namespace field {

// The rules of map ids: one integer names the scene, the term and the saved map.
// Below 10000 a field map of region id / 100 (the region's town is region * 100);
// 10000 to 19999 an event or dungeon map, never written to the saved map.
struct MapRules {
  static constexpr int kStartMap = 113;

  // "Map" + the id in five digits: map 101 is the scene "Map00101".
  static std::string SceneName(int mapId);
  static bool IsEventMap(int mapId) { return mapId >= 10000 && mapId <= 19999; }
  static int Region(int mapId) { return mapId / 100; }
  static bool IsTown(int mapId) { return !IsEventMap(mapId) && mapId % 100 == 0; }
  // The level the teleports ask for: 10 * (region - 1) for regions 2 to 6, else 0.
  static int RegionLevel(int mapId);
  // The town of the map's region.
  static int TownOf(int mapId) { return mapId / 100 * 100; }
};

}  // namespace field
