#pragma once

#include <cstdint>
#include <memory>

#include "platform/tables/Id128.h"

namespace tablestore {

class RowTable;

// One row of a row table: its table, its 128-bit row id and its row index (its place
// in the table). Rows are made by the table's row factory while the table is visited.
class Row {
 public:
  // A row that is not (yet) in the table: no row id, row index -1.
  explicit Row(std::shared_ptr<const RowTable> table);
  // The row of `table` with this row id; an id the table lacks gives row index -1.
  Row(std::shared_ptr<const RowTable> table, Id128 rowId);
  virtual ~Row() = default;

  const RowTable& table() const { return *table_; }
  Id128 rowId() const { return rowId_; }
  int32_t rowIndex() const { return rowIndex_; }

 private:
  std::shared_ptr<const RowTable> table_;
  Id128 rowId_;
  int32_t rowIndex_ = -1;
};

}  // namespace tablestore
