#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Canvas;
class ScrollList;
class Text;
}  // namespace ui

namespace items {

class Slot;

// The inventory window: the account's items as a grid of pooled item cells under four
// tabs (0 everything, 1 equipment, 2 consumables, 3 materials), the counter of used cells
// against the capacity, and the red badge that shows while the inventory is full, open
// or not. The capacity is the item store's: both come from InventoryCapacity, and `full`
// is the one flag that the box use and auto play read.
class Inventory : public engine::Singleton<Inventory> {
 public:
  static constexpr int kTabs = 4;
  // A damaged save must not make the start build millions of cells; the pool grows as
  // records come anyway.
  static constexpr int kMostPrebuilt = 1000;

  engine::Ref<engine::Object> panel;  // the grid's content, which holds the cells
  engine::Ref<ui::ScrollList> grid;   // the grid's viewport
  // Makes one cell of the grid under the given parent (the template of a cell).
  std::function<Slot*(engine::Object& parent)> slot;
  std::vector<engine::Ref<Slot>> cells;  // the pool, in grid order
  engine::Ref<ui::Canvas> itemPanel;
  int nowInventory = 0;
  int slotSize = 0;
  int prebuiltCount = 0;
  std::array<engine::Ref<engine::Object>, kTabs> tab;  // each: an image, its text first child
  engine::Ref<ui::Text> slotCount;
  engine::Ref<engine::Object> red;
  bool full = false;

  // The pool is made before the first frame, once the builder has set its template;
  // the store's lists are read where they stand.
  void Start() override;
  void Update() override;

  void Open();
  void Back();
  bool IsOpen() const;
  void TabClick(int tab);
  // The grid of the current tab, one active cell per record, each redrawn.
  void Refresh();
  // The capacity again (after an expansion is bought).
  void RefreshSize();
  // The full flag and the badge as the inventory stands now; returns the flag.
  bool RefreshFull();

  // The capacity of the slot table with the saved expansions, and the cells made at
  // start: slotBase + 20 x bought + 30 x granted, within 0 and kMostPrebuilt.
  static int Capacity();
  static int PrebuiltCount();

 private:
  void Prebuild();
  void Grow(size_t n);
  void RefreshCounter();
  void ShowTab(int index, bool chosen);
};

}  // namespace items
