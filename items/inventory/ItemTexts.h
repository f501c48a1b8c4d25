#pragma once

#include <string>

#include "tables/saved/ConsumeInfo.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/EtcInfo.h"

namespace items {

// The texts of the item panel, in the current language: the name line, the type block,
// the stat block and the price. Each reads the record's linked row and shows no stats
// and no price for a record without one.
struct ItemTexts {
  // The name, then " +" and the enchant level when it is not 0.
  static std::string Name(int id, int enchant = 0);
  // The type, the tier and the upgrade grade, a line each.
  static std::string Type(const tables::EquipmentInfo& item);
  // The type, then the description; a potion's ends with the amount it restores.
  static std::string Type(const tables::ConsumeInfo& stack);
  static std::string Type(const tables::EtcInfo& stack);
  // The main stats with their quality and enchant parts, the other stats, a blank line
  // and the upgrade options.
  static std::string Stats(const tables::EquipmentInfo& item);
  // The sell price of the linked row; empty without one.
  template <class Record>
  static std::string Price(const Record& record) {
    return record.itemDB ? std::to_string(record.itemDB->price) : std::string();
  }

 private:
  static std::string MainStats(const tables::EquipmentInfo& item);
  static std::string OtherStats(const tables::EquipmentTable& row);
  static std::string Options(const tables::EquipmentInfo& item);
};

}  // namespace items
