/*
 * Offers and pays a one-time bonus by following the firstPurchase mark in the database. Update
 * polls the mark each frame to choose button and icon, so a change made by Purchase appears
 * without a call; Receive moves it from 1 to 2.
 */
#include "shop/purchase/FirstPurchase.h"

#include <memory>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace shop {
namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}

void Message(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

}  // namespace

void FirstPurchase::Start() {
  items::Slot* cell = slot.Get();
  if (!cell) return;
  cell->ClearRecords();
  // Built only for display; the piece the player gets is made in Receive.
  cell->equipmentInfo = std::make_shared<tables::EquipmentInfo>(
      kRewardId, "", 0, kRewardEnchant, 0, 0, 0, std::vector<tables::EquipmentOption>{});
  cell->Refresh();
}

void FirstPurchase::Update() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  switch (db->firstPurchase) {
    case 0:
    case 1:
      Show(button[0], db->firstPurchase == 0);
      Show(button[1], db->firstPurchase == 1);
      Show(firstIcon, true);
      break;
    case 2:
      Show(firstIcon, false);
      break;
    default:
      break;
  }
}

void FirstPurchase::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  Show(red, false);
}

void FirstPurchase::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

void FirstPurchase::Receive() {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store || db->firstPurchase != 1) return;
  // Room is tested before anything changes, so a full inventory leaves the mark at 1 and the claim
  // open.
  if (!store->EquipmentCheck(1)) {
    Message("max_Inventory");
    return;
  }
  store->EquipmentStaticAdd(kRewardId);
  // back() is taken to be the piece just added, so the add must append to this list.
  store->equipmentInfo.back()->enchant = kRewardEnchant;
  db->firstPurchase = 2;
  db->Save();
  Message("success_Reward");
  Back();
}

}  // namespace shop
