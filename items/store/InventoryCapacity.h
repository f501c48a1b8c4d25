#pragma once

#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace items {

// The inventory's capacity in cells: slotBase + (expansions bought + expansions
// granted) x slotExpand, from row 0 of the slot table. The inventory window keeps the
// result as its slotSize; the item store's room checks read it. Saturates at the
// int range for absurd saved counts; 0 when the slot table has no row.
int InventoryCapacity(const tables::SlotTable& row0, int slotExpand, int slotPackage);
int InventoryCapacity(const tables::RowList<tables::SlotTable>& slotDB, int slotExpand,
                      int slotPackage);

}  // namespace items
