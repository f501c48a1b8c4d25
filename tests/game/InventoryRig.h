#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/screens/PanelManager.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/inventory/SlotBuy.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"

namespace testing_support {

// The game entered in a map, with the inventory, its worn cells, the item panel and the
// expansion window at hand, and what a player reads off them: the cells shown, the
// messages said and the saves written.
struct InventoryRig : GameHarness {
  engine::Object* hero = nullptr;

  explicit InventoryRig(const CharacterSpec& who = {.level = 12}) { hero = EnterMap(who); }

  items::Inventory& inventory() { return *items::Inventory::Instance(); }
  items::ItemPanel& panel() { return *items::ItemPanel::Instance(); }
  items::Equipment& equipment() { return *items::Equipment::Instance(); }
  items::SlotBuy& buy() { return *items::SlotBuy::Instance(); }
  tables::EquipmentList& worn() { return db().slot->equipInfo; }
  void Frame(int n = 1) { runner.Step(n); }
  int saves() const { return prefs->flushCount(); }

  static bool Open(const engine::Component& window) {
    const auto* canvas = window.object().GetComponent<ui::Canvas>();
    return canvas && canvas->enabled();
  }

  // The active cells of the grid, in grid order.
  std::vector<items::Slot*> Shown() {
    std::vector<items::Slot*> out;
    for (auto& cell : inventory().cells)
      if (cell && cell->object().activeSelf()) out.push_back(cell.Get());
    return out;
  }
  // Opens the inventory on the tab and taps the grid cell of the record with this uid.
  void TapInGrid(const std::string& uid, int tab = 0) {
    if (!Open(inventory())) inventory().Open();
    inventory().TabClick(tab);
    for (items::Slot* cell : Shown())
      if (UidOf(*cell) == uid) return Tap(*cell);
    ADD_FAILURE() << "no cell shows " << uid;
  }
  // Taps the worn cell of the part (1 to 12).
  void TapWorn(int part) {
    if (!Open(inventory())) inventory().Open();
    Frame();
    Tap(*equipment().equip[static_cast<size_t>(part - 1)]);
  }
  static void Tap(items::Slot& cell) { cell.object().GetComponent<ui::Button>()->Click(); }
  static std::string UidOf(const items::Slot& cell) {
    if (cell.equipmentInfo) return cell.equipmentInfo->uid;
    if (cell.consumeInfo) return cell.consumeInfo->uid;
    return cell.etcInfo ? cell.etcInfo->uid : "";
  }
  // Clicks a button of the item panel.
  static void Press(engine::Ref<engine::Object>& button) {
    button->GetComponent<ui::Button>()->Click();
  }

  static std::string Message(const char* key) { return core::PanelManager::MessageText(key, 0); }

  // The first stack of the id, or null.
  std::shared_ptr<tables::ConsumeInfo> Stack(int id) {
    for (const auto& s : items().consumeInfo)
      if (s && s->id == id) return s;
    return nullptr;
  }
  int Held(int id) {
    int n = 0;
    for (const auto& s : items().consumeInfo)
      if (s && s->id == id) n += s->quantity;
    return n;
  }
  // Equipment items of the id until `free` cells are left.
  void LeaveFreeCells(int free, int id = 1011001) {
    while (items().FreeCells() > free) items().EquipmentStaticAdd(id);
  }
  // The worn item of the part, or null.
  std::shared_ptr<tables::EquipmentInfo> WornPart(int part) { return equipment().Worn(part); }
  bool InInventory(const std::string& uid) {
    const auto& list = items().equipmentInfo;
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->uid == uid; });
  }
};

}  // namespace testing_support
