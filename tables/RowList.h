#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tables {

// A reference to one row of an owner's row list.
//
// References to rows (`itemDB`, `shopDB`, the costume row of `Stat`, the guide row)
// are RowRefs: they share ownership of the whole list, so a referenced row stays alive
// and unchanged after its owner has built a new list or its scene has been unloaded.
template <class Record>
using RowRef = std::shared_ptr<const Record>;

// An owner's copy of one table: the row records in stored row order, never changed
// after the copy. Copies of a RowList share the same rows.
template <class Record>
class RowList {
 public:
  RowList() : rows_(std::make_shared<const std::vector<Record>>()) {}
  explicit RowList(std::vector<Record> rows)
      : rows_(std::make_shared<const std::vector<Record>>(std::move(rows))) {}

  size_t size() const { return rows_->size(); }
  bool empty() const { return rows_->empty(); }
  const Record& operator[](size_t index) const { return (*rows_)[index]; }
  auto begin() const { return rows_->begin(); }
  auto end() const { return rows_->end(); }

  // The row at `index` as a reference that keeps the list alive; empty when out of range.
  RowRef<Record> RefAt(size_t index) const {
    if (index >= rows_->size()) return nullptr;
    return RowRef<Record>(rows_, &(*rows_)[index]);
  }

  // The first row the test accepts, in stored order; empty when none does.
  template <class Test>
  RowRef<Record> Find(Test&& test) const {
    for (size_t i = 0; i < rows_->size(); ++i)
      if (test((*rows_)[i])) return RefAt(i);
    return nullptr;
  }

  // Every row the test accepts, in stored order.
  template <class Test>
  std::vector<RowRef<Record>> FindAll(Test&& test) const {
    std::vector<RowRef<Record>> found;
    for (size_t i = 0; i < rows_->size(); ++i)
      if (test((*rows_)[i])) found.push_back(RefAt(i));
    return found;
  }

 private:
  std::shared_ptr<const std::vector<Record>> rows_;
};

}  // namespace tables
