#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "field/maps/MapFile.h"
#include "platform/engine/Singleton.h"

namespace field {

// The maps the game can enter, by id, each with the reading of its file, as the map
// scenes are registered. Every entry into a map asks it first: a map whose file has
// faults, or that has no scene, is never entered, so that no character arrives in a
// map that failed to load (and falls through it for good).
class MapCatalog : public engine::Singleton<MapCatalog> {
 public:
  using Reader = std::function<MapFile()>;
  using Reporter = std::function<void(const std::string&)>;

  // Where the faults of a refused map go, once per map; the game's log when empty.
  Reporter report;

  void Add(int mapId, Reader read);
  // What keeps the map from being entered, each naming its file; empty when nothing does.
  std::vector<std::string> Faults(int mapId) const;
  // Whether the map can be entered; its faults are reported when it cannot.
  bool Check(int mapId);

 private:
  std::map<int, Reader> readers_;
  std::set<int> reported_;
};

}  // namespace field
