#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/ConsumeInfo.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/EtcInfo.h"

namespace items {

// The item store: the three item tables as row lists and the account's three
// inventory lists, with the only add, room-check and remove operations the game uses.
// It sits on the object of Database. It never saves and never shows a message: the
// caller does both when its action is done. Adds never refuse; callers that must
// respect the capacity check room first.
class ItemDatabase : public engine::Singleton<ItemDatabase> {
 public:
  static constexpr int kUidLength = 36;

  tables::RowList<tables::EquipmentTable> equipmentDB;
  tables::RowList<tables::ConsumeTable> consumeDB;
  tables::RowList<tables::EtcTable> etcDB;
  tables::EquipmentList equipmentInfo;
  tables::ConsumeList consumeInfo;
  tables::EtcList etcInfo;

  // The inventory's capacity in cells (Inventory.slotSize), set by Database, which
  // counts the expansions. Until set, row 0 of the slot table without expansions.
  std::function<int()> capacity;
  const tables::RowList<tables::SlotTable>& slotTable() const { return slotDB_; }

  // The row lists are copied here, at creation, so that a load in the same frame
  // can link its records.
  void Awake() override;

  std::shared_ptr<tables::EquipmentInfo> EquipmentAdd(int id);
  void EquipmentStaticAdd(int id);
  void ConsumeAdd(int id, int n);
  void EtcAdd(int id, int n);

  // The capacity in cells: `capacity` when set, else row 0 of the slot table alone.
  int Capacity() const;
  int UsedCells() const;
  int FreeCells() const;  // may be negative: several adds skip the room check
  bool EquipmentCheck(int n) const;
  bool ConsumeCheck(int id, int n) const;
  bool EtcCheck(int id, int n) const;

  bool EquipmentRemove(std::string_view uid);
  // The key is a stack's 36-character uid or the item id in decimal.
  bool ConsumeRemove(std::string_view key, int n);
  bool EtcRemove(std::string_view key, int n);

  void LinkTable(tables::EquipmentInfo& item) const;
  void LinkTable(tables::ConsumeInfo& stack) const;
  void LinkTable(tables::EtcInfo& stack) const;
  // Links every record in the inventory and in the given characters' worn lists.
  template <class Slots>
  void LinkAll(const Slots& slots) const;

  // A new uid from the items' random source.
  std::string NewUid();

 private:
  std::shared_ptr<tables::EquipmentInfo> Append(int id, std::string uid, int random);
  void LinkInventory() const;
  void LinkWorn(const tables::EquipmentList& worn) const;

  tables::RowList<tables::SlotTable> slotDB_;
};

template <class Slots>
void ItemDatabase::LinkAll(const Slots& slots) const {
  LinkInventory();
  for (const auto& slot : slots)
    if (slot) LinkWorn(slot->equipInfo);
}

}  // namespace items
