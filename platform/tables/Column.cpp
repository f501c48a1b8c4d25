/*
 * Gives the column kinds their names in the asset format, and builds the error for a row index
 * outside a column.
 */
#include "platform/tables/Column.h"

namespace tablestore {

std::string_view KindName(ColumnKind kind) {
  return kind == ColumnKind::Int ? "int" : "float";
}

void Column::ThrowOutOfRange(int32_t rowIndex) const {
  throw StoreError("row index " + std::to_string(rowIndex) + " is outside column '" + name() +
                   "' of table '" + tableName_ + "' (" + std::to_string(size()) + " rows)");
}

}  // namespace tablestore
