#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/saved/ConsumeInfo.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/EtcInfo.h"

namespace ui {
class Canvas;
class Text;
}  // namespace ui

namespace items {

class Slot;

// The item panel: the item of a tapped cell shown large with its name, type, stats and
// price, and the action buttons that fit the item and the kind of cell it came from. It
// carries out the small actions itself (use, potion quick slot, lock, merge); the other
// actions belong to their windows, which read the selection from here. The selection
// stays set after the panel closes; the next tap replaces it.
class ItemPanel : public engine::Singleton<ItemPanel> {
 public:
  // What the panel reads of and asks of the field, which lies above the items: set by
  // the interface's builder. One left empty reads as no and does nothing.
  struct Field {
    std::function<bool()> playerDead;
    std::function<bool(int kind)> potionCooling;  // kind 0 the HP button, 1 the MP button
    std::function<bool()> eventMap;
    std::function<int()> currentMap;      // the map the character is in
    std::function<void()> autoOff;        // switches auto play off
    std::function<void(int map)> travel;  // to the map's spawn point
    // Opens the world map on the tab of the saved map's region.
    std::function<void()> openWorldMap;
  };

  std::shared_ptr<tables::EquipmentInfo> equipmentInfo;
  std::shared_ptr<tables::ConsumeInfo> consumeInfo;
  std::shared_ptr<tables::EtcInfo> etcInfo;
  int slotNum = 0;  // the kind of cell the selection came from (Slot::kDisplay...)

  engine::Ref<Slot> slot;  // the large cell
  engine::Ref<ui::Text> names, info_0, info_1, price;
  engine::Ref<engine::Object> priceIcon;  // shown with a price
  engine::Ref<engine::Object> buttonBottomGroup;
  engine::Ref<engine::Object> buttonDelete, buttonSell, buttonSellAll, buttonLock,
      buttonEquipUnequip, buttonEnchant, buttonUpgrade, buttonTranscendence, buttonExtract,
      buttonRefining, buttonSort, buttonPotionEquip, buttonUse;
  // The inventory window's canvas: the scrolls close it with the panel.
  engine::Ref<ui::Canvas> inventory;
  Field field;

  void Update() override;

  bool IsOpen() const;
  // A cell's tap: the cell's record becomes the selection and the panel opens; a cell
  // without a record (or of id 0) leaves the panel as it was.
  void Show(const Slot& cell);
  void Back();
  // The uid of the consumable or material stack the open panel shows; empty while the
  // panel is closed or shows equipment. The potion buttons and the death protection
  // leave that stack alone.
  std::string_view ShownStack() const;

  // The buttons the panel answers itself.
  void Using();
  void EquipPotion();
  void LockUnLock();
  void Sort();

  // Redraws the large cell, the buttons and the texts from the selection, as every
  // frame of the open panel does.
  void Refresh();

 private:
  void RefreshButtons();
  void RefreshTexts();
  void ShowButtons(const std::vector<engine::Ref<engine::Object>*>& shown);
  std::vector<engine::Ref<engine::Object>*> Buttons();

  void UsePotion(int kind);
  void UseTeleportScroll();
  void UseReturnScroll();
  void UseBox();
  // The selected consumable stack as it stands in the inventory, or null when it has
  // gone (used up, merged, sold).
  std::shared_ptr<tables::ConsumeInfo> HeldStack() const;
  void CloseWithInventory();
  void CloseWhenGone(const std::string& uid);
};

}  // namespace items
