#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tables/StoreErrors.h"
#include "platform/tables/StoreObject.h"

namespace tablestore {

enum class ColumnKind { Int, Float };

std::string_view KindName(ColumnKind kind);

// One column of a row table: its values in row-index order.
class Column : public StoreObject {
 public:
  Column(Id128 id, std::string name, std::string tableName, ColumnKind kind)
      : StoreObject(id, std::move(name)), tableName_(std::move(tableName)), kind_(kind) {}

  ColumnKind kind() const { return kind_; }
  const std::string& tableName() const { return tableName_; }
  virtual int32_t size() const = 0;

 protected:
  [[noreturn]] void ThrowOutOfRange(int32_t rowIndex) const;

 private:
  std::string tableName_;
  ColumnKind kind_;
};

template <class T, ColumnKind K>
class ValueColumn final : public Column {
 public:
  static constexpr ColumnKind kKind = K;
  using Value = T;

  ValueColumn(Id128 id, std::string name, std::string tableName, std::vector<T> values)
      : Column(id, std::move(name), std::move(tableName), K), values_(std::move(values)) {}

  int32_t size() const override { return static_cast<int32_t>(values_.size()); }

  // A row index outside the table is a fault of the caller; it gets an error, never a
  // read past the values.
  T ValueAt(int32_t rowIndex) const {
    if (rowIndex < 0 || rowIndex >= size()) ThrowOutOfRange(rowIndex);
    return values_[static_cast<size_t>(rowIndex)];
  }
  const std::vector<T>& values() const { return values_; }

 private:
  std::vector<T> values_;
};

using IntColumn = ValueColumn<int32_t, ColumnKind::Int>;
using FloatColumn = ValueColumn<float, ColumnKind::Float>;

}  // namespace tablestore
