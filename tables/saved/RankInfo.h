#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "tables/saved/EquipmentInfo.h"

namespace tables {

// One cached ranking entry.
struct RankInfo {
  std::string time;   // upload time text
  std::string names;  // display name
  int32_t level = 0;
  int32_t exp = 0;
  int32_t combat = 0;
  int32_t costume = 0;
  int32_t pet = 0;
  EquipmentList equipInfo;  // worn items of the entry; not a constructor argument

  RankInfo(std::string time, std::string names, int32_t level, int32_t exp, int32_t combat,
           int32_t costume, int32_t pet)
      : time(std::move(time)),
        names(std::move(names)),
        level(level),
        exp(exp),
        combat(combat),
        costume(costume),
        pet(pet) {}
};

}  // namespace tables
