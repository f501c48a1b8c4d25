/*
 * Runs the teleport panel and the payment shared with the world map. A click stores the
 * destination and opens the confirmation box; confirming hands it to PaidTravel, which makes its
 * checks before it takes coins, saves, reports and travels.
 */
#include "field/maps/Teleport.h"

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapRules.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace field {

ui::Canvas* Teleport::Canvas() const {
  return object().GetComponent<ui::Canvas>();
}

void Teleport::Open() {
  if (ui::Canvas* c = Canvas()) c->SetEnabled(true);
}

void Teleport::Back() {
  if (ui::Canvas* c = Canvas()) c->SetEnabled(false);
}

void Teleport::TeleportClick(int map) {
  selectedMap = map;
  if (teleportAsk) teleportAsk->SetActive(true);
}

void Teleport::TeleportMap() {
  // After a refusal the box and the panel stay open, so another destination can be chosen.
  if (!PaidTravel(world(), selectedMap)) return;
  if (teleportAsk) teleportAsk->SetActive(false);
  Back();
}

bool PaidTravel(engine::World& world, int map) {
  core::Database* db = core::Database::Instance();
  core::PanelManager* panels = core::PanelManager::Instance();
  if (!db || !db->slot) return false;
  // Level 15 is refused for map 301, which asks for 20; having exactly 5000 coins is enough.
  const int required = MapRules::RegionLevel(map);
  if (db->slot->lv < required) {
    if (panels) panels->Panel("etc_EntranceLv", required);
    return false;
  }
  if (db->coin < Teleport::kPrice) {
    if (panels) panels->Panel("notEnough_Coin");
    return false;
  }
  MapManager* maps = MapManager::Instance();
  // A destination that cannot be loaded is refused before the coins are taken.
  if (maps && !maps->CanEnter(map)) return false;
  // Kept for the report, which needs the balance on both sides of the payment.
  const int64_t before = db->coin;
  db->Coin_Minus(Teleport::kPrice);
  // The payment is saved here because Transport writes the save only when it changes the saved
  // map.
  db->Save();
  // The analytics component sits under SystemManager, inactive or not.
  if (auto* log = world.FindObjectOfType<online::Online_Log>(true))
    log->SpendVirtualCurrency("coin", before, db->coin, Teleport::kPrice, "teleport", "teleport");
  if (maps) maps->Transport(map, 0);
  return true;
}

}  // namespace field
