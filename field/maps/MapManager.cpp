/*
 * Carries a travel across a scene change. Transport checks the map, stores the target, updates the
 * save and starts the fade; MapLoad then turns the target into a scene name, and MapSetting fills
 * the loaded scene and puts the character at the target portal. The travelling flag is raised in
 * Transport and lowered in MapSetting, and MayTravel reads it to turn down a second travel in
 * between.
 */
#include "field/maps/MapManager.h"

#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "core/sound/BGM.h"
#include "core/terms/TermKeys.h"
#include "field/maps/DungeonView.h"
#include "field/maps/Map.h"
#include "field/maps/MapCatalog.h"
#include "field/maps/MapName.h"
#include "field/maps/MapRules.h"
#include "field/maps/Portal.h"
#include "field/maps/WorldMapView.h"
#include "field/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/video/SpriteRenderer.h"

namespace field {

void MapManager::SetWalls(float left, float right, float up, float down) {
  wallLeft_ = left;
  wallRight_ = right;
  wallUp_ = up;
  wallDown_ = down;
}

// Without a database or a loaded slot the answer is the start map, 113.
int MapManager::SavedMap() {
  const core::Database* db = core::Database::Instance();
  return db && db->slot ? db->slot->map : MapRules::kStartMap;
}

// With no catalog there is nothing to check against, so the map counts as enterable.
bool MapManager::CanEnter(int map) {
  MapCatalog* catalog = MapCatalog::Instance();
  if (!catalog || catalog->Check(map)) return true;
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(kMapFaultMessage);
  return false;
}

bool MapManager::Transport(int map, int portal) {
  if (map == 0) map = SavedMap();
  // Checked before anything changes, so that the saved map never names a map that
  // cannot be loaded.
  if (!CanEnter(map)) return false;
  targetMap_ = map;
  targetPortal_ = portal;
  travelling_ = true;
  core::Database* db = core::Database::Instance();
  // Event maps stay out of the save, so Transport(0, 0) from map 10001 leads back to the saved
  // field map. The save is written only when the map number differs.
  if (!MapRules::IsEventMap(map) && db && db->slot && db->slot->map != map) {
    db->slot->map = map;
    db->Save();
  }
  // With no fade object to play the fade-out, the loading scene is loaded directly.
  if (core::FadeInOut* fade = core::FadeInOut::Instance())
    fade->FadeOutPlay();
  else
    world().LoadScene(core::FadeInOut::kLoadingScene);
  return true;
}

std::string MapManager::MapLoad() {
  if (targetMap_ == 0) targetMap_ = SavedMap();
  return MapRules::SceneName(targetMap_);
}

bool MapManager::EventMap() const {
  return MapRules::IsEventMap(targetMap_);
}

// A missing character or fade object does not block the travel; only a dead character, a pending
// change or a fade in progress does.
bool MapManager::MayTravel() const {
  const engine::Object* character = player_.Get();
  const Player* p = character ? character->GetComponent<Player>() : nullptr;
  const core::FadeInOut* fade = core::FadeInOut::Instance();
  return !(p && p->die) && !travelling_ && (!fade || fade->Clear());
}

// The character has to be made before PlaceCharacter can move it, and the target must still name
// this map, because the translated name, ShowStatus and PlaceCharacter all work from it.
void MapManager::MapSetting(Map& map) {
  travelling_ = false;
  engine::World& w = world();
  engine::Object* made = w.Instantiate(player_f);
  player_ = made ? made->ref() : engine::Ref<engine::Object>();
  w.Instantiate(pet_f);
  w.Instantiate(mapCamera_f);
  w.Instantiate(background_f);
  const std::string name = loc::Localization::Translate(core::TermKeys::Map(targetMap_));
  ShowStatus(map, name);
  if (core::BGM* bgm = core::BGM::Instance()) bgm->Play_Map(map.bgm);
  PlaceCharacter(map);
}

void MapManager::ShowStatus(Map&, const std::string& name) {
  engine::World& w = world();
  WorldMapView* worldMap = w.FindObjectOfType<WorldMapView>(true);
  DungeonView* dungeon = w.FindObjectOfType<DungeonView>(true);
  if (!EventMap()) {
    if (worldMap) worldMap->ShowStatusMapName(true);
    if (dungeon) {
      dungeon->ShowExitButton(false);
      dungeon->EnableTimer(false);
    }
    if (worldMap) worldMap->Change();
    if (MapName* banner = MapName::Instance()) banner->MapNameShow(name);
  } else {
    if (worldMap) worldMap->ShowStatusMapName(false);
    if (dungeon) {
      dungeon->ShowExitButton(true);
      // In an event map the timer is enabled only when the scene holds an object named
      // Content_Checker.
      dungeon->EnableTimer(w.Find("Content_Checker") != nullptr);
    }
  }
  if (worldMap) worldMap->SetStatusMapName(name);
}

void MapManager::PlaceCharacter(Map& map) {
  engine::Object* character = player_.Get();
  engine::Object* group = map.object().FindChild("Portal");
  if (!character || !group) return;
  for (const auto& child : group->children()) {
    if (targetPortal_ == 0) {
      if (engine::Object* spawn = group->FindChild("Spawn"))
        character->SetPosition(spawn->position());
      continue;
    }
    // The portal is matched by its id, not by its position among the children. With no match the
    // character stays where it was instantiated.
    if (child->name.find("Portal") == std::string::npos) continue;
    const Portal* portal = child->GetComponent<Portal>();
    if (!portal || portal->Id() != targetPortal_) continue;
    const auto* sprite = child->GetComponent<video::SpriteRenderer>();
    // A portal at x = 5 puts the character at 5.8 when its sprite is mirrored, otherwise at 4.2.
    const float side = sprite && sprite->flipX ? kArrivalOffset : -kArrivalOffset;
    engine::Vec3 at = child->position();
    character->SetPosition({at.x + side, at.y, 0});
    return;
  }
}

}  // namespace field
