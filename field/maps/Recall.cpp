#include "field/maps/Recall.h"

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapRules.h"
#include "platform/engine/Object.h"

namespace field {

void Recall::Recalls() {
  if (core::PanelManager* panels = core::PanelManager::Instance())
    if (panels->Panel_GameOver) panels->Panel_GameOver->SetActive(false);
  core::Database* db = core::Database::Instance();
  if (!db || !db->slot) return;
  db->slot->hp = kRevivalHp;
  db->Save();
  MapManager* maps = MapManager::Instance();
  if (!maps) return;
  // The death handling has already written the region's town into the saved map.
  if (maps->EventMap())
    maps->Transport(0, 0);
  else
    maps->Transport(MapRules::TownOf(db->slot->map), 0);
}

}  // namespace field
