#pragma once

#include <cstdio>
#include <string>

#include "core/save/Database.h"
#include "items/store/ItemDatabase.h"

namespace testing_support {

// A fixed uid text for item n of a generation, so whole records can be compared.
inline std::string FixedUid(int generation, int n) {
  char text[40];
  std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", static_cast<unsigned>(generation),
                static_cast<unsigned>(n));
  return text;
}

// A late-game state: 300 items in the inventory, three characters with full skill and
// story lists and their worn items, full progress lists and rankings, and 500 store
// transactions in the grant ledger. Every value
// depends on `generation`, so two generations never write the same record.
inline void FillLateGame(core::Database& db, items::ItemDatabase& items, int generation) {
  int uid = 0;
  auto equipment = [&](int id) {
    int n = uid++;
    return std::make_shared<tables::EquipmentInfo>(
        id, FixedUid(generation, n), n % 2, n % 21, n % 5, n % 7, n % 21 - 10,
        std::vector<tables::EquipmentOption>{{1, n}, {5, generation}, {11, 3}});
  };
  items.equipmentInfo.clear();
  items.consumeInfo.clear();
  items.etcInfo.clear();
  for (int i = 0; i < 200; ++i)
    items.equipmentInfo.push_back(equipment(1010000 + i * 10000 % 120000));
  for (int i = 0; i < 50; ++i)
    items.consumeInfo.push_back(
        std::make_shared<tables::ConsumeInfo>(2010000 + i, FixedUid(generation, uid++), 200));
  for (int i = 0; i < 50; ++i)
    items.etcInfo.push_back(
        std::make_shared<tables::EtcInfo>(3010000 + i, FixedUid(generation, uid++), 1 + i));
  db.cash = 99999;
  db.coin = 999999999 - generation;
  db.mileage = 5000;
  db.soul = 777;
  db.slotExpand = 20;
  db.slotPackage = 30;
  db.quest.clear();
  db.achieve.clear();
  db.guide.clear();
  db.card.clear();
  db.purchase.clear();
  for (int i = 0; i < 18; ++i) db.quest.emplace_back(100 + i, i % 2, i + generation);
  for (int i = 0; i < 118; ++i) db.achieve.emplace_back(101 + i, i % 10, i * 37);
  for (int i = 0; i < 16; ++i) db.guide.emplace_back(1 + i, 5, 1);
  for (int i = 0; i < 60; ++i) db.card.emplace_back(i, 500);
  for (int i = 0; i < 30; ++i) db.purchase.emplace_back(100 + i * 13);
  for (auto& t : db.limit_Time) t = "12/30/2026 10:00:00";
  db.loginTime_10Min = db.loginTime_Day = db.loginTime_Week = "12/30/2026 00:00:00";
  db.uid = "account-" + std::to_string(generation);
  db.slots.clear();
  for (int c = 0; c < 3; ++c) {
    auto s = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
    s->id = c;
    s->lv = 60;
    s->hp = 99999;
    s->mp = 999;
    s->map = 113 + c;
    for (int k = 0; k < 24; ++k) s->skill.emplace_back(k, 25);
    s->skillButton = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 84; ++k) s->story_Main.emplace_back(1 + k, 10, 1);
    for (int k = 0; k < 10; ++k) s->equipInfo.push_back(equipment(1010000 + k * 10000));
    db.slots.push_back(s);
  }
  db.slot = db.slots[0];
  db.slotSelect = true;
  db.slotNum = 0;
  db.rankInfo_Lv.clear();
  db.rankInfo_Combat.clear();
  for (int r = 0; r < 20; ++r) {
    db.rankInfo_Lv.emplace_back("12/30/2026 09:00:00", "Player " + std::to_string(r), 60, r, 9000,
                                1, 25);
    db.rankInfo_Combat.push_back(db.rankInfo_Lv.back());
  }
  db.saveData.grantedTransactions.clear();
  for (int t = 0; t < 500; ++t)
    db.saveData.grantedTransactions.push_back("test-" + FixedUid(generation, 100000 + t));
}

}  // namespace testing_support
