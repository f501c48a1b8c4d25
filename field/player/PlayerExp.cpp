/*
 * Answers level lookups by scanning its own copy of the rows; HasRow tells a missing level from a
 * row that holds 0.
 */
#include "field/player/PlayerExp.h"

#include "tables/CopyTable.h"

namespace field {

void PlayerExp::AddRow() {
  expDB = tables::CopyTable<tables::ExpTable>();
}

int PlayerExp::Need(int level) const {
  for (const auto& row : expDB)
    if (row.level == level) return row.exp;
  return 0;
}

bool PlayerExp::HasRow(int level) const {
  for (const auto& row : expDB)
    if (row.level == level) return true;
  return false;
}

}  // namespace field
