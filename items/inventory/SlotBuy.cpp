/*
 * Sells inventory expansions: Open_Slot fills and shows the window, Buy_Slot charges, saves and
 * logs the purchase, and Close hides the canvas. Opening and buying both check the cap through
 * AtCap and take the price from NextCost, so display and charge follow one formula. The count of
 * expansions and the cash live in the Database, not here.
 */
#include "items/inventory/SlotBuy.h"

#include <string>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/inventory/Inventory.h"
#include "items/store/InventoryCapacity.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tables/Max.h"

namespace items {
namespace {

void Message(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

}  // namespace

int64_t SlotBuy::NextCost() {
  const ItemDatabase* store = ItemDatabase::Instance();
  const core::Database* db = core::Database::Instance();
  if (!store || !db || store->slotTable().empty()) return 0;
  // Widened to 64 bits before multiplying. With a slotCost of 100 and 2 expansions bought, the
  // next one costs 100 x 3 = 300.
  return static_cast<int64_t>(store->slotTable()[0].slotCost) * (int64_t{db->slotExpand} + 1);
}

bool SlotBuy::AtCap() {
  const core::Database* db = core::Database::Instance();
  // No database counts as the cap reached, which is why Open_Slot can use `db` unchecked after
  // this test.
  return !db || db->slotExpand >= tables::Max::slotExpand;
}

void SlotBuy::Open_Slot() {
  if (AtCap()) {
    Message("max_Slot");
    return;
  }
  const ItemDatabase* store = ItemDatabase::Instance();
  const core::Database* db = core::Database::Instance();
  if (!store || store->slotTable().empty()) return;
  cost = NextCost();
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  const int after = InventoryCapacity(store->slotTable(), db->slotExpand + 1, db->slotPackage);
  if (ui::Text* size = sizeText.Get())
    size->text = std::to_string(store->Capacity()) + " -> " + std::to_string(after);
  if (ui::Text* price = costText.Get()) price->text = std::to_string(cost);
}

void SlotBuy::Buy_Slot() {
  core::Database* db = core::Database::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!db || !store || store->slotTable().empty()) return;
  // The cap and the price as they stand now: the window may have been open across
  // a purchase made elsewhere.
  if (AtCap()) {
    Message("max_Slot");
    return;
  }
  // Taken before slotExpand goes up; afterwards NextCost would give the price of the following
  // expansion.
  const int64_t price = NextCost();
  if (db->cash < price) {
    Message("notEnough_Cash");
    return;
  }
  const int64_t before = db->cash;
  db->Cash_Minus(static_cast<int>(price));
  ++db->slotExpand;
  // Comes after both the charge and the new expansion, so that this save holds the whole purchase.
  db->Save();
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->SpendVirtualCurrency("cash", before, db->cash, price, "slot", "slot");
  if (Inventory* inventory = Inventory::Instance()) inventory->RefreshSize();
  Message("success_Buy");
  Close();
}

void SlotBuy::Close() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace items
