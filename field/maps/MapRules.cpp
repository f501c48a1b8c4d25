/*
 * Builds scene names from map ids and works out the level a region asks for.
 */
#include "field/maps/MapRules.h"

#include "core/terms/TermKeys.h"

namespace field {

std::string MapRules::SceneName(int mapId) {
  return "Map" + core::TermKeys::Padded(mapId, 5);
}

int MapRules::RegionLevel(int mapId) {
  // Map 213 gives r = 0 and level 10, map 600 gives 50; regions 1 and 7 fall outside and give 0.
  const int r = mapId / 100 - 2;
  return r >= 0 && r < 5 ? 10 * r + 10 : 0;
}

}  // namespace field
