#pragma once

#include "tables/saved/SaveData.h"

namespace core {

class Database;

// The field-by-field copies between the live state and the save record.
class SaveRecordCopy {
 public:
  // Save's copy: the progress fields, then the item lists of the store given.
  static void ToRecord(const Database& db, const tables::EquipmentList& equipment,
                       const tables::ConsumeList& consume, const tables::EtcList& etc,
                       tables::SaveData& record);
  // Load's copy: every progress field, the characters and the rankings.
  static void FromRecord(const tables::SaveData& record, Database& db);
  // The ranking fields, copied last by Save.
  static void RanksToRecord(const Database& db, tables::SaveData& record);
  // The saved fields of one character into another record of it.
  static void CopySlot(const tables::SlotList& from, tables::SlotList& to);
};

}  // namespace core
