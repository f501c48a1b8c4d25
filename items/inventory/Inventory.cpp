/*
 * Draws the item store's three lists into a pool of cells that grows and never shrinks. Each frame
 * settles the full flag and the badge first, even with the window closed; the grid and the counter
 * follow only while it is open. A redraw makes the cells a tab lacks, fills the leading ones from
 * the store and hides the rest. The chosen tab and the capacity are kept as state between these
 * steps, so they must be set before a redraw reads them.
 */
#include "items/inventory/Inventory.h"

#include <algorithm>
#include <string>

#include "core/save/Database.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace items {
namespace {

// The f suffix keeps the division in floating point; 81 / 255 in integers would be 0.
constexpr engine::Color kDark{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// The record j of the tab: in tab 0 the equipment, then the consumables, then the
// materials; in the others that list alone.
void Fill(Slot& cell, const ItemDatabase& store, int tab, size_t j) {
  // Just one record is set below, so a cell reused from another tab drops its old one first.
  cell.ClearRecords();
  const size_t e = store.equipmentInfo.size(), c = store.consumeInfo.size();
  if (tab == 1 || (tab == 0 && j < e)) {
    cell.equipmentInfo = store.equipmentInfo[j];
  } else if (tab == 2) {
    cell.consumeInfo = store.consumeInfo[j];
  } else if (tab == 3) {
    cell.etcInfo = store.etcInfo[j];
  } else if (j < e + c) {
    // With 3 equipment and 2 consumables in tab 0, j = 4 is consumable 1 and j = 5 is material 0.
    cell.consumeInfo = store.consumeInfo[j - e];
  } else {
    cell.etcInfo = store.etcInfo[j - e - c];
  }
}

// Fill indexes without a bounds check, so this count must not exceed what the tab's lists hold;
// for tab 0 that is the sum of all three.
size_t RecordsOf(const ItemDatabase& store, int tab) {
  switch (tab) {
    case 1:
      return store.equipmentInfo.size();
    case 2:
      return store.consumeInfo.size();
    case 3:
      return store.etcInfo.size();
    default:
      return static_cast<size_t>(store.UsedCells());
  }
}

}  // namespace

int Inventory::Capacity() {
  const ItemDatabase* store = ItemDatabase::Instance();
  return store ? store->Capacity() : 0;
}

int Inventory::PrebuiltCount() {
  const ItemDatabase* store = ItemDatabase::Instance();
  const core::Database* db = core::Database::Instance();
  if (!store || store->slotTable().empty()) return 0;
  const int64_t base = store->slotTable()[0].slotBase;
  const int64_t bought = db ? db->slotExpand : 0, granted = db ? db->slotPackage : 0;
  // Base 50 with 2 bought and 1 granted gives 50 + 40 + 30 = 120. The clamp comes before the
  // narrowing to int.
  return static_cast<int>(std::clamp<int64_t>(base + 20 * bought + 30 * granted, 0, kMostPrebuilt));
}

void Inventory::Start() {
  // Prebuild hides the whole pool, so it has to come before TabClick, whose redraw switches on the
  // cells that have a record.
  RefreshSize();
  Prebuild();
  TabClick(nowInventory);  // the tab buttons show which is chosen from the start
}

void Inventory::Prebuild() {
  prebuiltCount = PrebuiltCount();
  Grow(static_cast<size_t>(prebuiltCount));
  for (auto& cell : cells)
    if (cell) cell->object().SetActive(false);
}

void Inventory::Grow(size_t n) {
  engine::Object* content = panel.Get();
  if (!content || !slot) return;
  while (cells.size() < n) {
    Slot* made = slot(*content);
    // A template that makes nothing ends the loop, which would otherwise never reach n. The pool
    // then stays short, and Refresh copes because it walks the cells that exist.
    if (!made) return;
    made->slotNum = Slot::kInventory;
    cells.push_back(made->ref<Slot>());
  }
}

void Inventory::Update() {
  RefreshFull();
  if (!IsOpen()) return;
  Refresh();
  RefreshCounter();
}

void Inventory::RefreshSize() {
  slotSize = Capacity();
}

bool Inventory::RefreshFull() {
  const ItemDatabase* store = ItemDatabase::Instance();
  // Read where it stands, so that a use in the frame of a pick-up sees the pick-up.
  RefreshSize();
  // Without a store the inventory counts as full, so a box is refused. Stock above the capacity,
  // such as 52 of 50, is full too.
  full = !store || store->UsedCells() >= slotSize;
  if (engine::Object* badge = red.Get()) badge->SetActive(full);
  return full;
}

void Inventory::RefreshCounter() {
  ui::Text* counter = slotCount.Get();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!counter || !store) return;
  const int used = store->UsedCells();
  counter->text = std::to_string(used) + " / " + std::to_string(slotSize);
  // 49 of 50 is dark and 50 of 50 is red, the same limit as the full flag.
  counter->color = used < slotSize ? kDark : kRed;
}

void Inventory::Refresh() {
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!store) return;
  const size_t n = RecordsOf(*store, nowInventory);
  Grow(n);
  // The whole pool is walked, not just n: going from 10 records to 4 must hide cells 4 to 9.
  for (size_t j = 0; j < cells.size(); ++j) {
    Slot* cell = cells[j].Get();
    if (!cell) continue;
    const bool shown = j < n;
    cell->object().SetActive(shown);
    if (!shown) continue;
    Fill(*cell, *store, nowInventory, j);
    cell->Refresh();
  }
}

void Inventory::Open() {
  if (ui::Canvas* panelCanvas = itemPanel.Get()) panelCanvas->SetEnabled(false);
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  Refresh();
  RefreshCounter();
}

void Inventory::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

bool Inventory::IsOpen() const {
  const auto* canvas = object().GetComponent<ui::Canvas>();
  return canvas && canvas->shown();
}

// The index is used unchecked, so callers keep it within 0 to kTabs - 1. An unchosen tab's image
// turns fully transparent and its label dark.
void Inventory::ShowTab(int index, bool chosen) {
  engine::Object* button = tab[static_cast<size_t>(index)].Get();
  if (!button) return;
  if (auto* image = button->GetComponent<ui::Image>())
    image->color = chosen ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0};
  if (!button->children().empty())
    if (auto* label = button->children()[0]->GetComponent<ui::Text>())
      label->color = chosen ? engine::Color{1, 1, 1, 1} : kDark;
}

void Inventory::TabClick(int chosen) {
  if (chosen < 0 || chosen >= kTabs) return;
  for (int i = 0; i < kTabs; ++i) ShowTab(i, false);
  if (ui::ScrollList* list = grid.Get()) list->SetScrollOffset(0);
  ShowTab(chosen, true);
  // Set before Refresh, which reads it to pick the list.
  nowInventory = chosen;
  Refresh();
}

}  // namespace items
