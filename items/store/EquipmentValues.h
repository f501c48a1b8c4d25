#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "tables/saved/EquipmentInfo.h"

namespace items {

// What an equipment item's record and row are worth, the one reckoning that the derived
// stats add up and the item screens show.

// A main stat (attack, defence, hit rate) of table value `base` at the item's quality in
// percent: trunc(base x (random + 100) / 100), the division in single precision.
int64_t QualityValue(int base, int random);
// The steps of the row's enchant step `up` the item's enchantment adds: now, at the next
// level, the difference, and at the level before (0 below level 2).
std::array<int, 4> EnchantSteps(const tables::EquipmentInfo& item);
// The value and suffix ("%" for the percent options) of the item's option at index;
// (0, "") for an index outside its list or an option id without a stat. Reads the
// linked row's `up`, 0 without one.
std::pair<int, std::string> OptionValue(const tables::EquipmentInfo& item, size_t index);

}  // namespace items
