#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/video/Sprite.h"
#include "tables/saved/EquipmentInfo.h"

namespace items {

class Slot;

// What the current character wears, one item per part of twelve: the worn-item cells of
// the inventory window, the moves between the inventory and the worn list, and the worn
// list handed to the derived stats every frame. The worn list is the character's own
// (SlotList.equipInfo); a worn item takes no inventory cell.
class Equipment : public engine::Singleton<Equipment> {
 public:
  static constexpr int kParts = 12;

  std::array<engine::Ref<Slot>, kParts> equip;  // cell i shows part i + 1
  std::array<video::Sprite, kParts> equipNull;  // what an empty part shows
  engine::Ref<engine::Object> inventory;        // the window the cells are drawn in
  // Hands the worn list to the derived stats, which lie above the items; set by the
  // interface's builder.
  std::function<void(const tables::EquipmentList&)> handToStat;

  // The stats have the worn list from the first frame on, before any window opens.
  void Start() override { HandToStat(); }
  void Update() override;

  // The item panel's equip button: puts on, swaps or takes off its equipment selection.
  void Equip();
  // The current character's worn list; null before a character is chosen.
  tables::EquipmentList* equipInfo() const;
  // The worn item of part 1 to 12, or null.
  std::shared_ptr<tables::EquipmentInfo> Worn(int part) const;

 private:
  void HandToStat();
  void RefreshCells();
  bool PutOn(const std::shared_ptr<tables::EquipmentInfo>& item,
             const std::shared_ptr<tables::EquipmentInfo>& worn);
  bool TakeOff(const std::shared_ptr<tables::EquipmentInfo>& worn);
};

}  // namespace items
