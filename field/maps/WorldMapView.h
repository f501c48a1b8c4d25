#pragma once

#include <string>

namespace field {

// What a freshly loaded map asks of the world map: the status bar's map name and
// the current-map marker. The world map fills this in; the map set-up finds it among
// the components of the loaded scenes.
class WorldMapView {
 public:
  virtual ~WorldMapView() = default;
  virtual void ShowStatusMapName(bool shown) = 0;              // WorldMap.statusMapNameUI
  virtual void SetStatusMapName(const std::string& name) = 0;  // WorldMap.statusMapName
  virtual void Change() = 0;                                   // refresh the current-map marker
};

}  // namespace field
