/*
 * Stores a table's row ids in index order with a map back from id to index, and makes Row objects
 * on demand. Visit goes through MakeRow for each index, which asks the current factory for the row
 * and checks what it returns. MakeRow passes shared_from_this to the factory, so a table must be
 * owned by a shared_ptr before it is visited.
 */
#include "platform/tables/RowTable.h"

#include <algorithm>
#include <utility>

namespace tablestore {

RowTable::RowTable(Id128 id, std::string name, std::vector<Id128> rowIds,
                   std::vector<std::shared_ptr<Column>> columns)
    : StoreObject(id, std::move(name)),
      rowIds_(std::move(rowIds)),
      columns_(std::move(columns)),
      factory_(std::make_shared<PlainRowFactory>()) {
  indexById_.reserve(rowIds_.size());
  // emplace keeps the first index of a repeated id: with ids A, B, A, IndexOf(A) is 0, so a plain
  // row made for index 2 reports 0 and MakeRow rejects it.
  for (int32_t i = 0; i < rowCount(); ++i) indexById_.emplace(rowIds_[static_cast<size_t>(i)], i);
  for (auto& column : columns_) {
    // A null column is reported with the same error as one of the wrong length, so later loops can
    // dereference each column.
    if (!column || column->size() != rowCount())
      throw StoreError("table '" + this->name() + "': a column's length differs from its " +
                       std::to_string(rowCount()) + " rows");
  }
}

Id128 RowTable::RowIdAt(int32_t rowIndex) const {
  if (rowIndex < 0 || rowIndex >= rowCount())
    throw StoreError("row index " + std::to_string(rowIndex) + " is outside table '" + name() +
                     "'");
  return rowIds_[static_cast<size_t>(rowIndex)];
}

int32_t RowTable::IndexOf(Id128 rowId) const {
  auto found = indexById_.find(rowId);
  return found == indexById_.end() ? -1 : found->second;
}

std::shared_ptr<Column> RowTable::FindColumn(Id128 columnId, bool errorIfMissing,
                                             std::string_view nameForError) const {
  for (auto& column : columns_)
    if (column->id() == columnId) return column;
  if (!errorIfMissing) return nullptr;
  std::string what = nameForError.empty()
                         ? "id " + columnId.ToHex()
                         : "'" + std::string(nameForError) + "' (id " + columnId.ToHex() + ")";
  throw NotFoundError("table '" + name() + "' has no column " + what);
}

void RowTable::SetFactory(std::shared_ptr<const RowFactory> factory) {
  // A null factory brings back plain rows, which keeps factory_ non-null for MakeRow.
  factory_ = factory ? std::move(factory) : std::make_shared<PlainRowFactory>();
}

std::unique_ptr<Row> RowTable::MakeRow(int32_t rowIndex) const {
  // The index is not range-checked here; Visit passes only 0 to rowCount() - 1.
  auto row = factory_->NewEntity(shared_from_this(), rowIds_[static_cast<size_t>(rowIndex)]);
  // Catches a factory that ignores the row id: a row built from the table alone has index -1.
  if (!row || row->rowIndex() != rowIndex)
    throw StoreError("the row factory of table '" + name() + "' did not make row " +
                     std::to_string(rowIndex));
  return row;
}

void RowTable::Visit(const RowAction& action, const RowFilter& filter,
                     const RowCompare& sort) const {
  if (!sort) {
    // Each row is destroyed before the next is made, so an action must not keep a reference to it.
    for (int32_t i = 0; i < rowCount(); ++i) {
      auto row = MakeRow(i);
      if (!filter || filter(*row)) action(*row);
    }
    return;
  }
  std::vector<std::unique_ptr<Row>> accepted;
  // Here the filter has seen every row before the first action runs, and all accepted rows are in
  // memory at once.
  for (int32_t i = 0; i < rowCount(); ++i) {
    auto row = MakeRow(i);
    if (!filter || filter(*row)) accepted.push_back(std::move(row));
  }
  // Only a negative result means "before"; 0 gives false both ways, which stable_sort treats as
  // equal.
  std::stable_sort(accepted.begin(), accepted.end(),
                   [&](const auto& a, const auto& b) { return sort(*a, *b) < 0; });
  for (auto& row : accepted) action(*row);
}

void RowTable::MarkDeletedWithColumns() {
  MarkDeleted();
  for (auto& column : columns_) column->MarkDeleted();
}

}  // namespace tablestore
