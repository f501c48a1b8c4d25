/*
 * Moves equipment between the inventory and the current character's worn list, and hands the worn
 * list on at each update. Equip is the entry for putting on, swapping and taking off: it picks
 * PutOn or TakeOff by comparing uids, and saves and closes the item panel only when the move went
 * through. A move erases the item from one list before adding it to the other. The cells are
 * redrawn only while the inventory canvas is shown.
 */
#include "items/inventory/Equipment.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace items {
namespace {

// Takes the item out of the list by uid, locked or not: the lock guards removal from
// the game, not a move between the inventory and the worn list.
bool TakeOut(tables::EquipmentList& list, const std::string& uid) {
  // Erasing drops just the list's share of the item, so a caller that adds it elsewhere must hold
  // its own pointer.
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->uid == uid; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

tables::EquipmentList* Equipment::equipInfo() const {
  core::Database* db = core::Database::Instance();
  return db && db->slot ? &db->slot->equipInfo : nullptr;
}

std::shared_ptr<tables::EquipmentInfo> Equipment::Worn(int part) const {
  const tables::EquipmentList* worn = equipInfo();
  if (!worn || part < 1 || part > kParts) return nullptr;
  for (const auto& item : *worn)
    if (item && EquipmentPart(item->id) == part) return item;
  return nullptr;
}

void Equipment::HandToStat() {
  if (!handToStat) return;
  // Static, so that an empty list exists to hand over by reference when no character is loaded.
  static const tables::EquipmentList kNothing;
  const tables::EquipmentList* worn = equipInfo();
  handToStat(worn ? *worn : kNothing);
}

void Equipment::Update() {
  HandToStat();
  const engine::Object* window = inventory.Get();
  const auto* canvas = window ? window->GetComponent<ui::Canvas>() : nullptr;
  if (canvas && canvas->shown()) RefreshCells();
}

void Equipment::RefreshCells() {
  for (int i = 0; i < kParts; ++i) {
    Slot* cell = equip[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    cell->ClearRecords();
    // Cells count from 0 and parts from 1, so cell 0 shows part 1.
    cell->equipmentInfo = Worn(i + 1);
    cell->Refresh();
    if (cell->equipmentInfo) continue;
    const auto& children = cell->object().children();
    if (children.size() < 2) continue;
    // Comes after Refresh, so that the placeholder picture in full white is what remains on an
    // empty cell.
    if (auto* icon = children[1]->GetComponent<ui::Image>()) {
      icon->sprite = equipNull[static_cast<size_t>(i)];
      icon->color = {1, 1, 1, 1};
    }
  }
}

void Equipment::Equip() {
  ItemPanel* panel = ItemPanel::Instance();
  core::Database* db = core::Database::Instance();
  if (!panel || !db || !panel->equipmentInfo || !equipInfo()) return;
  const std::shared_ptr<tables::EquipmentInfo> item = panel->equipmentInfo;
  const int part = EquipmentPart(item->id);
  if (part < 1 || part > kParts) return;
  const std::shared_ptr<tables::EquipmentInfo> worn = Worn(part);
  const bool done = worn && worn->uid == item->uid ? TakeOff(worn) : PutOn(item, worn);
  if (!done) return;
  db->Save();
  panel->Back();
}

// Putting on and swapping: the item leaves the inventory first, and nothing moves when
// it is not there (a selection gone stale). A swap keeps the number of used cells.
bool Equipment::PutOn(const std::shared_ptr<tables::EquipmentInfo>& item,
                      const std::shared_ptr<tables::EquipmentInfo>& worn) {
  ItemDatabase* store = ItemDatabase::Instance();
  tables::EquipmentList* list = equipInfo();
  if (!store || !TakeOut(store->equipmentInfo, item->uid)) return false;
  if (worn) {
    // No check for room is needed here: the item put on has just freed a cell, so 30 used cells go
    // to 29 and back to 30.
    TakeOut(*list, worn->uid);
    store->equipmentInfo.push_back(worn);
  }
  list->push_back(item);
  return true;
}

bool Equipment::TakeOff(const std::shared_ptr<tables::EquipmentInfo>& worn) {
  ItemDatabase* store = ItemDatabase::Instance();
  if (!store) return false;
  // Asked before anything moves, so a full inventory leaves both lists as they were, and Equip
  // neither saves nor closes the panel.
  if (!store->EquipmentCheck(1)) {
    if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel("max_Inventory");
    return false;
  }
  TakeOut(*equipInfo(), worn->uid);
  store->equipmentInfo.push_back(worn);
  return true;
}

}  // namespace items
