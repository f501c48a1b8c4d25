/*
 * Works out the inventory's cell count in 64 bits before narrowing it to int.
 */
#include "items/store/InventoryCapacity.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace items {

int InventoryCapacity(const tables::SlotTable& row0, int slotExpand, int slotPackage) {
  // With slotBase 40, 5 cells per expansion, 2 bought and 1 granted: 40 + 3 x 5 = 55.
  int64_t cells = static_cast<int64_t>(row0.slotBase) +
                  (static_cast<int64_t>(slotExpand) + slotPackage) * row0.slotExpand;
  return static_cast<int>(std::clamp<int64_t>(cells, INT_MIN, INT_MAX));
}

int InventoryCapacity(const tables::RowList<tables::SlotTable>& slotDB, int slotExpand,
                      int slotPackage) {
  if (slotDB.empty()) return 0;
  return InventoryCapacity(slotDB[0], slotExpand, slotPackage);
}

}  // namespace items
