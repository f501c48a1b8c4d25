#pragma once

#include <cstdint>

namespace tables {

// One random option of an equipment item.
struct EquipmentOption {
  int32_t optionId = 0;  // option kind, 1 to Max::upgrade_Id
  int32_t optionValue = 0;

  EquipmentOption(int32_t optionId, int32_t optionValue)
      : optionId(optionId), optionValue(optionValue) {}
  friend bool operator==(const EquipmentOption&, const EquipmentOption&) = default;
};

}  // namespace tables
