/*
 * Keeps the account's equipment, consumables and materials beside the table rows that describe
 * them. Awake must run before records are linked, as LinkTable searches the rows copied there.
 * Stack handling goes to ItemStacks, with the free cells worked out here from Capacity and
 * UsedCells.
 */
#include "items/store/ItemDatabase.h"

#include <algorithm>

#include "items/store/InventoryCapacity.h"
#include "items/store/ItemStacks.h"
#include "items/store/ItemUid.h"
#include "platform/engine/World.h"
#include "tables/CopyTable.h"

namespace items {

void ItemDatabase::Awake() {
  equipmentDB = tables::CopyTable<tables::EquipmentTable>();
  consumeDB = tables::CopyTable<tables::ConsumeTable>();
  etcDB = tables::CopyTable<tables::EtcTable>();
  slotDB_ = tables::CopyTable<tables::SlotTable>();
}

std::string ItemDatabase::NewUid() {
  return NewItemUid(world().random().Get(engine::RandomConcern::Items));
}

std::shared_ptr<tables::EquipmentInfo> ItemDatabase::Append(int id, std::string uid, int random) {
  auto item = std::make_shared<tables::EquipmentInfo>(id, std::move(uid), 0, 0, 0, 0, random,
                                                      std::vector<tables::EquipmentOption>{});
  // The list and the caller share this record, so changes made through the returned pointer show
  // in the inventory.
  equipmentInfo.push_back(item);
  return item;
}

std::shared_ptr<tables::EquipmentInfo> ItemDatabase::EquipmentAdd(int id) {
  // The uid is drawn before the quality, in the order the record is filled.
  std::string uid = NewUid();
  // The draw shifts the quality around 100 percent: with -10, QualityValue turns a base of 200
  // into 180.
  int random = world().random().Get(engine::RandomConcern::Items).Range(-10, 11);
  return Append(id, std::move(uid), random);
}

void ItemDatabase::EquipmentStaticAdd(int id) {
  // No draw for the quality here: 0 leaves it at exactly 100 percent.
  Append(id, NewUid(), 0);
}

void ItemDatabase::ConsumeAdd(int id, int n) {
  ItemStacks::Add(consumeInfo, id, n, [this] { return NewUid(); });
}

void ItemDatabase::EtcAdd(int id, int n) {
  ItemStacks::Add(etcInfo, id, n, [this] { return NewUid(); });
}

int ItemDatabase::UsedCells() const {
  // A record takes one cell whatever its quantity, so 3 equipment items and 2 stacks use 5.
  return static_cast<int>(equipmentInfo.size() + consumeInfo.size() + etcInfo.size());
}

int ItemDatabase::Capacity() const {
  // Calling an empty std::function throws, hence the test.
  if (capacity) return capacity();
  return InventoryCapacity(slotDB_, 0, 0);
}

int ItemDatabase::FreeCells() const {
  return Capacity() - UsedCells();
}

bool ItemDatabase::EquipmentCheck(int n) const {
  // One cell per item. With 50 cells and 53 used, FreeCells is -3 and even one item is refused.
  return FreeCells() >= n;
}

bool ItemDatabase::ConsumeCheck(int id, int n) const {
  return ItemStacks::Room(consumeInfo, id, FreeCells()) >= n;
}

bool ItemDatabase::EtcCheck(int id, int n) const {
  return ItemStacks::Room(etcInfo, id, FreeCells()) >= n;
}

bool ItemDatabase::EquipmentRemove(std::string_view uid) {
  // A locked item is passed over, so the result is false for it just as for an unknown uid.
  auto it = std::find_if(equipmentInfo.begin(), equipmentInfo.end(),
                         [&](const auto& e) { return e && e->uid == uid && e->locks == 0; });
  if (it == equipmentInfo.end()) return false;
  equipmentInfo.erase(it);
  return true;
}

bool ItemDatabase::ConsumeRemove(std::string_view key, int n) {
  return ItemStacks::Remove(consumeInfo, key, n);
}

bool ItemDatabase::EtcRemove(std::string_view key, int n) {
  return ItemStacks::Remove(etcInfo, key, n);
}

void ItemDatabase::LinkTable(tables::EquipmentInfo& item) const {
  item.itemDB = equipmentDB.Find([&](const tables::EquipmentTable& r) { return r.id == item.id; });
}

void ItemDatabase::LinkTable(tables::ConsumeInfo& stack) const {
  stack.itemDB = consumeDB.Find([&](const tables::ConsumeTable& r) { return r.id == stack.id; });
}

void ItemDatabase::LinkTable(tables::EtcInfo& stack) const {
  stack.itemDB = etcDB.Find([&](const tables::EtcTable& r) { return r.id == stack.id; });
}

void ItemDatabase::LinkInventory() const {
  for (const auto& e : equipmentInfo)
    if (e) LinkTable(*e);
  for (const auto& c : consumeInfo)
    if (c) LinkTable(*c);
  for (const auto& s : etcInfo)
    if (s) LinkTable(*s);
}

// Worn items are linked from the characters' own lists, which LinkInventory does not go through.
void ItemDatabase::LinkWorn(const tables::EquipmentList& worn) const {
  for (const auto& e : worn)
    if (e) LinkTable(*e);
}

}  // namespace items
