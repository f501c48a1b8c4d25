/*
 * Picks the costume row from the live function, then the field, then the basic row.
 */
#include "field/stats/StatInputs.h"

#include "tables/CopyTable.h"

namespace field {

void StatInputs::Awake() {
  if (!costume) costume = BasicCostume();
}

tables::RowRef<tables::CostumeTable> StatInputs::Costume() const {
  // A function that is set but answers with an empty row also falls through to the field.
  if (wornCostume)
    if (auto row = wornCostume()) return row;
  return costume ? costume : BasicCostume();
}

tables::RowRef<tables::CostumeTable> StatInputs::BasicCostume() {
  auto row = tables::CopyTable<tables::CostumeTable>().Find(
      [](const tables::CostumeTable& r) { return r.id == 0; });
  return row ? row : std::make_shared<const tables::CostumeTable>();
}

}  // namespace field
