#pragma once

#include <cstdint>

#include "tables/saved/EquipmentInfo.h"

namespace online {

// What the current character puts on the boards, gathered by the rooms that own it
// (the save's slot entry, the derived stats' combat power, the pet's level): the
// scene gives the rankings a function that returns it.
struct RankCharacter {
  int32_t slot = 0;  // Database.slotNum
  int32_t level = 0;
  int32_t exp = 0;
  int32_t combat = 0;               // Stat.combat
  int32_t costume = 0;              // the slot's costumeEquip
  int32_t pet = 0;                  // Database.petLv
  tables::EquipmentList equipInfo;  // the worn items
};

}  // namespace online
