#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace field {

// The world map: the regions as tabs with a button per map, the paid teleport and the
// teleport scroll's travel. It comes with the world map; until then opening it shows
// nothing, and a teleport scroll that opens it is not spent.
class WorldMap : public engine::Singleton<WorldMap> {
 public:
  void Open() {}
};

// The world map's region tabs.
class WorldMap_Tab : public engine::Component {
 public:
  // Selects the tab of the saved map's region.
  void TabClickNow() {}
};

}  // namespace field
