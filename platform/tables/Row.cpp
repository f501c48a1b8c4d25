/*
 * Builds the base part of a row, refusing a null table with a StoreError.
 */
#include "platform/tables/Row.h"

#include <utility>

#include "platform/tables/RowTable.h"
#include "platform/tables/StoreErrors.h"

namespace tablestore {
namespace {

std::shared_ptr<const RowTable> Required(std::shared_ptr<const RowTable> table) {
  if (!table) throw StoreError("a row needs a table");
  return table;
}

}  // namespace

Row::Row(std::shared_ptr<const RowTable> table) : table_(Required(std::move(table))) {}

// Members are initialised in declaration order, so table_ is checked and set before IndexOf is
// called through it.
Row::Row(std::shared_ptr<const RowTable> table, Id128 rowId)
    : table_(Required(std::move(table))), rowId_(rowId), rowIndex_(table_->IndexOf(rowId)) {}

}  // namespace tablestore
