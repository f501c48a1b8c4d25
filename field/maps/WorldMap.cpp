/*
 * Shows the maps by region, marks the current one and starts travels paid by scroll or coins.
 * Start records each marker's own sprite, so that Change can undo the highlight before setting it
 * on the target map's marker. Click selects a map and fills the info box; ScrollTeleport and
 * NPCTeleport then act on that selection, both passing MayGo first. The scroll flag lives on
 * GameManager and decides whether Click offers the scroll button.
 */
#include "field/maps/WorldMap.h"

#include "core/GameManager.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "core/terms/TermKeys.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapRules.h"
#include "field/maps/Teleport.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/CopyTable.h"

namespace field {
namespace {

void Message(std::string_view key, int level = 0) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key, level);
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void WorldMap::Start() {
  // The tables are copied before anything can be clicked, since MonsterList reads them on each
  // Click.
  mapDB = tables::CopyTable<tables::MapTable>();
  monsters_ = tables::CopyTable<tables::MonsterTable>();
  SetShown(mapInfo, false);
  SetShown(scrollTeleportButton, false);
  markers_.clear();
  for (const auto& region : map) {
    if (!region) continue;
    for (const auto& button : region->children()) {
      engine::Object* marker = button->FindChild("Marker");
      const ui::Image* image = marker ? marker->GetComponent<ui::Image>() : nullptr;
      // The sprite is remembered before Change runs below and may replace it with the highlight.
      // Buttons without a marker image are left out.
      if (image) markers_.push_back({marker->ref(), image->sprite});
    }
  }
  Change();
}

void WorldMap::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  if (core::GameManager* gm = core::GameManager::Instance()) gm->scrollTeleport = false;
  CloseInfo();
}

void WorldMap::OpenByScroll() {
  // Open clears the scroll flag, so the flag has to be set after it; the other order would lose
  // the scroll button.
  Open();
  TabClickNow();
  if (core::GameManager* gm = core::GameManager::Instance()) gm->scrollTeleport = true;
}

void WorldMap::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

void WorldMap_Tab::TabClickNow() {
  const core::Database* db = core::Database::Instance();
  // Tabs count from 0 and regions from 1: saved map 113 is region 1 and opens tab 0.
  if (db && db->slot) TabClick(MapRules::Region(db->slot->map) - 1);
}

void WorldMap::TabClickNow() {
  if (WorldMap_Tab* tabs = tab.Get()) tabs->TabClickNow();
}

// Markers whose object has gone are skipped, so the visitors may use the object without a test.
void WorldMap::ForEachMarker(const std::function<void(Marker&)>& visit) {
  for (Marker& m : markers_)
    if (m.object) visit(m);
}

void WorldMap::StopPulse() {
  ForEachMarker([](Marker& m) {
    // The tween can be cut at any size, so the scale is put back by hand after the kill.
    tween::Kill(*m.object);
    m.object->localScale = {1, 1, 0};
  });
}

void WorldMap::CloseInfo() {
  SetShown(mapInfo, false);
  StopPulse();
}

// Map 213 is the child named "213" of the third kind of lookup's region entry, map[1]. An id whose
// region has no entry gives null, which the callers accept.
engine::Object* WorldMap::Button(int mapId) const {
  const int region = MapRules::Region(mapId);
  if (region < 1 || static_cast<size_t>(region) > map.size() || !map[region - 1]) return nullptr;
  return map[region - 1]->FindChild(std::to_string(mapId));
}

void WorldMap::Change() {
  ForEachMarker([](Marker& m) {
    tween::Kill(*m.object);
    if (auto* image = m.object->GetComponent<ui::Image>()) image->sprite = m.sprite;
  });
  // The target map is used, not the saved one. When it has no button here, as an event map may
  // not, no marker is highlighted.
  const MapManager* maps = MapManager::Instance();
  engine::Object* button = maps ? Button(maps->Target_Map()) : nullptr;
  engine::Object* marker = button ? button->FindChild("Marker") : nullptr;
  if (ui::Image* image = marker ? marker->GetComponent<ui::Image>() : nullptr) image->sprite = now;
}

std::string WorldMap::MonsterList(int mapId) const {
  std::string list;
  for (const auto& row : mapDB) {
    // The table holds one row per map and monster, so a map's list is gathered from several rows;
    // monster 0 means the row names none.
    if (row.id != mapId || row.monster == 0) continue;
    const int id = row.monster;
    auto monster = monsters_.Find([id](const tables::MonsterTable& m) { return m.id == id; });
    if (!monster) continue;  // a monster the table lacks has no level to show
    list += "Lv." + std::to_string(monster->lv) + " " +
            loc::Localization::Translate(core::TermKeys::Monster(id)) + " ";
  }
  return list;
}

void WorldMap::Click(int mapId) {
  // Closing first stops the pulse of the map selected before, so only the new marker pulses.
  CloseInfo();
  SetShown(scrollTeleportButton, false);
  selectedMap_ = mapId;
  SetShown(mapInfo, true);
  const MapManager* maps = MapManager::Instance();
  const core::GameManager* gm = core::GameManager::Instance();
  // The scroll button is not offered for the map the character is already in.
  if (gm && gm->scrollTeleport && (!maps || maps->Target_Map() != mapId))
    SetShown(scrollTeleportButton, true);
  if (ui::Text* name = mapName.Get())
    name->text = loc::Localization::Translate(core::TermKeys::Map(mapId));
  if (ui::Text* list = mapMonster.Get()) list->text = MonsterList(mapId);
  engine::Object* button = Button(mapId);
  // The pulse repeats until StopPulse or Change kills it.
  if (engine::Object* marker = button ? button->FindChild("Marker") : nullptr)
    tween::Scale(*marker, kPulseScale, kPulseSeconds).SetLoops(-1);
}

// A missing database or slot also refuses, which is why ScrollTeleport can use the database
// afterwards without testing it.
bool WorldMap::MayGo() const {
  const MapManager* maps = MapManager::Instance();
  // Dead, or a map change under way: the tap starts nothing and pays nothing.
  if (maps && !maps->MayTravel()) return false;
  const core::Database* db = core::Database::Instance();
  if (!db || !db->slot) return false;
  const int required = MapRules::RegionLevel(selectedMap_);
  if (db->slot->lv < required) {
    Message("etc_EntranceLv", required);
    return false;
  }
  return true;
}

void WorldMap::Arrived() {
  CloseInfo();
  Back();
}

void WorldMap::ScrollTeleport() {
  if (!MayGo()) return;
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  MapManager* maps = MapManager::Instance();
  // Tested before the scroll is consumed, so a map that cannot be loaded costs nothing.
  if (maps && !maps->CanEnter(selectedMap_)) return;
  // Only a scroll actually spent pays for the travel.
  if (!store || !store->ConsumeRemove(std::to_string(items::kTeleportScroll), 1)) {
    Message("notEnough_Item");
    return;
  }
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Potion();
  // Saved after the scroll is removed and before the travel, because Transport does not save when
  // the saved map stays the same.
  db->Save();
  if (maps) maps->Transport(selectedMap_, 0);
  Arrived();
}

void WorldMap::NPCTeleport() {
  if (!MayGo()) return;
  // PaidTravel repeats the level test and shows its own messages; after a refusal the map and its
  // info box stay open.
  if (PaidTravel(world(), selectedMap_)) Arrived();
}

void WorldMap::ShowStatusMapName(bool shown) {
  SetShown(statusMapNameUI, shown);
}

void WorldMap::SetStatusMapName(const std::string& name) {
  if (ui::Text* text = statusMapName.Get()) text->text = name;
}

}  // namespace field
