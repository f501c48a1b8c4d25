#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/tables/Column.h"
#include "platform/tables/RowFactory.h"
#include "platform/tables/StoreObject.h"

namespace tablestore {

using RowAction = std::function<void(const Row&)>;
using RowFilter = std::function<bool(const Row&)>;
// Three-way: negative when the first row goes first, 0 when equal, positive otherwise.
using RowCompare = std::function<int(const Row&, const Row&)>;

// A table of rows: the row ids in row-index order and one value array per column.
class RowTable final : public StoreObject, public std::enable_shared_from_this<RowTable> {
 public:
  RowTable(Id128 id, std::string name, std::vector<Id128> rowIds,
           std::vector<std::shared_ptr<Column>> columns);

  int32_t rowCount() const { return static_cast<int32_t>(rowIds_.size()); }
  Id128 RowIdAt(int32_t rowIndex) const;
  int32_t IndexOf(Id128 rowId) const;  // -1 when the table has no such row
  const std::vector<std::shared_ptr<Column>>& columns() const { return columns_; }

  // Empty when the table has no such column, or a NotFoundError when asked to report
  // it; `nameForError` names the column in that message.
  std::shared_ptr<Column> FindColumn(Id128 columnId, bool errorIfMissing,
                                     std::string_view nameForError = {}) const;

  void SetFactory(std::shared_ptr<const RowFactory> factory);

  // Without a sort, the rows by row index from 0 up, each the filter accepts (all when
  // there is no filter). With a sort, the accepted rows are collected first and the
  // action runs in the sort's order; rows that compare equal keep their row order.
  void Visit(const RowAction& action, const RowFilter& filter = {},
             const RowCompare& sort = {}) const;

  void MarkDeletedWithColumns();

 private:
  std::unique_ptr<Row> MakeRow(int32_t rowIndex) const;

  std::vector<Id128> rowIds_;
  std::unordered_map<Id128, int32_t, Id128Hash> indexById_;
  std::vector<std::shared_ptr<Column>> columns_;
  std::shared_ptr<const RowFactory> factory_;
};

}  // namespace tablestore
