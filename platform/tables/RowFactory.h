#pragma once

#include <memory>

#include "platform/tables/Id128.h"
#include "platform/tables/Row.h"

namespace tablestore {

// Makes the rows of one table, so that each row the store hands out is an instance of
// that table's own row class.
class RowFactory {
 public:
  virtual ~RowFactory() = default;
  virtual std::unique_ptr<Row> NewEntity(const std::shared_ptr<const RowTable>& table) const = 0;
  virtual std::unique_ptr<Row> NewEntity(const std::shared_ptr<const RowTable>& table,
                                         Id128 rowId) const = 0;
};

// The factory of a table nobody registered one for: plain rows.
class PlainRowFactory final : public RowFactory {
 public:
  std::unique_ptr<Row> NewEntity(const std::shared_ptr<const RowTable>& table) const override {
    return std::make_unique<Row>(table);
  }
  std::unique_ptr<Row> NewEntity(const std::shared_ptr<const RowTable>& table,
                                 Id128 rowId) const override {
    return std::make_unique<Row>(table, rowId);
  }
};

}  // namespace tablestore
