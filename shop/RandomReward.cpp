/*
 * Shows the items of a draw in a fixed set of cells that are reused from one result to the next.
 * FindSlots collects the cells; Result opens the panel, empties and hides the cells, then lets
 * Fill put the entries in and show the cells it used. Back just turns the canvas off, so the cells
 * keep their contents until the next Result.
 */
#include "shop/RandomReward.h"

#include <algorithm>

#include "items/inventory/Slot.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace shop {
namespace {

// Cell j shows entry j, for as many entries as there are cells.
template <class List, class Put>
void Fill(const std::vector<engine::Ref<items::Slot>>& slots, const List* list, Put&& put) {
  if (!list) return;
  const size_t n = std::min(slots.size(), list->size());
  for (size_t j = 0; j < n; ++j) {
    items::Slot* cell = slots[j].Get();
    // An empty ref uses up its entry: the item is skipped, not moved to the next cell.
    if (!cell) continue;
    put(*cell, (*list)[j]);
    cell->object().SetActive(true);
    cell->Refresh();
  }
}

}  // namespace

void RandomReward::Awake() {
  FindSlots();
}

void RandomReward::FindSlots() {
  slots.clear();
  engine::Object* list = slotList.Get();
  if (!list) return;
  for (const auto& child : list->children())
    if (auto* cell = child->GetComponent<items::Slot>()) slots.push_back(cell->ref<items::Slot>());
}

void RandomReward::Result(const tables::EquipmentList* equipment,
                          const tables::ConsumeList* consumables,
                          const tables::EtcList* materials) {
  // Looks again when no cells were found at Awake, as when slotList was set later.
  if (slots.empty()) FindSlots();
  Open();
  for (const auto& ref : slots) {
    items::Slot* cell = ref.Get();
    if (!cell) continue;
    cell->object().SetActive(false);
    // Fill sets one kind of record, so a record of another kind from the last draw would stay
    // beside it if it were not cleared first.
    cell->ClearRecords();
    cell->Refresh();
  }
  Fill(slots, equipment, [](items::Slot& c, const auto& e) { c.equipmentInfo = e; });
  Fill(slots, consumables, [](items::Slot& c, const auto& s) { c.consumeInfo = s; });
  Fill(slots, materials, [](items::Slot& c, const auto& s) { c.etcInfo = s; });
}

void RandomReward::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
}

void RandomReward::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace shop
