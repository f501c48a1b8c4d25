#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/screens/Tab.h"
#include "field/maps/WorldMapView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/video/Sprite.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace ui {
class Text;
}

namespace field {

// The world map's region tabs: a tab and a panel per region, index region - 1.
class WorldMap_Tab : public core::Tab {
 public:
  // Selects the tab of the saved map's region.
  void TabClickNow();
};

// The world map: a tab per region with a button per map (named by its map id, its
// marker image the child "Marker"). It marks the current map, shows the name and the
// monsters of a tapped map, and travels there by the paid teleport or, when a
// teleport scroll opened it, by the scroll. It also owns the status bar's map name,
// which the map set-up fills through WorldMapView.
class WorldMap : public engine::Singleton<WorldMap>, public WorldMapView {
 public:
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 1.2f;

  // Set in the scene; the component's canvas is the window.
  std::vector<engine::Ref<engine::Object>> map;  // one per region, index region - 1
  video::Sprite now;                             // the current map's marker
  engine::Ref<engine::Object> statusMapNameUI;
  engine::Ref<ui::Text> statusMapName;
  engine::Ref<engine::Object> mapInfo;
  engine::Ref<ui::Text> mapName, mapMonster;
  engine::Ref<engine::Object> scrollTeleportButton;
  engine::Ref<WorldMap_Tab> tab;  // the region tabs

  tables::RowList<tables::MapTable> mapDB;

  void Start() override;

  // From the menu: the view and the paid teleport.
  void Open();
  // From a teleport scroll: also the scroll teleport, on the tab of the saved map.
  // (The item panel takes these steps itself: Open, TabClickNow, scrollTeleport.)
  void OpenByScroll();
  void Back();
  // Selects the tab of the saved map's region.
  void TabClickNow();
  void Click(int mapId);
  void ScrollTeleport();
  void NPCTeleport();
  void CloseInfo();

  int selectedMap() const { return selectedMap_; }
  // The monster list of a tapped map: "Lv.<level> <name> " per monster row in table
  // order; rows of monster 0, or of a monster without a row, add nothing.
  std::string MonsterList(int mapId) const;

  void ShowStatusMapName(bool shown) override;
  void SetStatusMapName(const std::string& name) override;
  void Change() override;

 private:
  struct Marker {
    engine::Ref<engine::Object> object;
    video::Sprite sprite;  // its own look, given back when another map is current
  };
  void ForEachMarker(const std::function<void(Marker&)>& visit);
  void StopPulse();
  engine::Object* Button(int mapId) const;
  // The level rule of both teleports and the travel gate; true when the tap may go on.
  bool MayGo() const;
  void Arrived();

  std::vector<Marker> markers_;
  tables::RowList<tables::MonsterTable> monsters_;
  int selectedMap_ = 0;
};

}  // namespace field
