#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "tables/saved/ConsumeInfo.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/EtcInfo.h"

namespace items {

// The item cell: the one widget that draws an item, in reward lists, in the inventory
// and in the worn-item cells. The cell's own image is the frame; its children are 0 the
// inner frame, 1 the icon, 2 the transcendence level or the quantity, 3 the enchant level
// and 4 the lock mark. Callers set at most one of the three records and then call
// Refresh. A record whose id has no table row draws in the colours of tier 0 and grade 0
// without an icon.
class Slot : public engine::Component {
 public:
  static constexpr int kDisplay = 0;    // a reward or display cell
  static constexpr int kInventory = 1;  // a cell of the inventory's grid
  static constexpr int kWorn = 2;       // a worn-item cell

  int slotNum = kDisplay;
  std::shared_ptr<tables::EquipmentInfo> equipmentInfo;
  std::shared_ptr<tables::ConsumeInfo> consumeInfo;
  std::shared_ptr<tables::EtcInfo> etcInfo;

  // Shows a material stack of `quantity` pieces of `id` (an empty uid), as the reward
  // lists show every reward, cash and coin included.
  void ShowMaterial(int id, int quantity);
  // Shows a reward of `quantity` of `id` as a record of its kind: a stack of a material
  // (cash and coin too) or of a consumable, or one equipment item with every level 0 and
  // no options; empty for an id of no kind.
  void ShowReward(int id, int quantity);
  void ClearRecords();
  void Refresh();
  // The cell's button: opens the item panel on the cell's record; nothing without one.
  void SlotClick();

 private:
  void DrawEquipment(tables::EquipmentInfo& item);
  template <class Stack>
  void DrawStack(Stack& stack);
  void DrawEmpty();
  void SetColours(int tier, int grade);
  void SetIcon(int id, bool hasRow);
  void SetText(size_t child, std::string text);
  void ShowLock(bool shown);
};

}  // namespace items
