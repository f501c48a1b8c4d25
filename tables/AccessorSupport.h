#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tables/Column.h"
#include "platform/tables/Id128.h"
#include "platform/tables/Row.h"
#include "platform/tables/RowFactory.h"
#include "platform/tables/RowTable.h"
#include "platform/tables/StoreErrors.h"
#include "tables/SchemaSupport.h"

namespace tables {

#define QUOMB_FORWARD_ACCESSOR(factory, table, ...) class D_##table;
QUOMB_TABLES(QUOMB_FORWARD_ACCESSOR)
#undef QUOMB_FORWARD_ACCESSOR

// The row factory of one accessor class: every row the store hands out for that
// table is made here, as an instance of the accessor class.
template <class Accessor>
class TableFactory final : public tablestore::RowFactory {
 public:
  constexpr TableFactory() = default;
  std::unique_ptr<tablestore::Row> NewEntity(
      const std::shared_ptr<const tablestore::RowTable>& table) const override {
    return std::unique_ptr<tablestore::Row>(new Accessor(table));
  }
  std::unique_ptr<tablestore::Row> NewEntity(
      const std::shared_ptr<const tablestore::RowTable>& table,
      tablestore::Id128 rowId) const override {
    return std::unique_ptr<tablestore::Row>(new Accessor(table, rowId));
  }
};

// The base of every accessor class. It holds one factory instance of every table, in
// factory order; the store is given these instances to make its rows. They are
// defined in Accessors.cpp, where every accessor class is complete.
class AccessorBase : public tablestore::Row {
 public:
#define QUOMB_FACTORY_FIELD(factory, table, ...) \
  static TableFactory<D_##table> _factory##factory##_PFS;
  QUOMB_TABLES(QUOMB_FACTORY_FIELD)
#undef QUOMB_FACTORY_FIELD

 protected:
  using Row::Row;
};

namespace detail {

// The table with this id in the store's repository, opening the built content asset
// first when nothing is loaded yet. A table the asset lacks is an error naming it.
std::shared_ptr<tablestore::RowTable> LookUpTable(tablestore::Id128 id, const char* name);

template <class Accessor>
const std::shared_ptr<tablestore::RowTable>& CachedTable(
    std::shared_ptr<tablestore::RowTable>& cache) {
  if (!cache || cache->deleted()) cache = LookUpTable(Accessor::kTableId, Accessor::kTableName);
  return cache;
}

[[noreturn]] void ThrowWrongColumnKind(const tablestore::Column& column,
                                       tablestore::ColumnKind expected);

template <class Accessor, class ColumnT>
const std::shared_ptr<ColumnT>& CachedColumn(std::shared_ptr<ColumnT>& cache, tablestore::Id128 id,
                                             const char* name) {
  if (cache && !cache->deleted()) return cache;
  auto column = Accessor::MetaDefault()->FindColumn(id, true, name);
  auto typed = std::dynamic_pointer_cast<ColumnT>(column);
  if (!typed) ThrowWrongColumnKind(*column, ColumnT::kKind);
  cache = std::move(typed);
  return cache;
}

[[noreturn]] void ThrowWrongRowClass(const tablestore::Row& row, const char* expectedTable);

template <class Accessor>
const Accessor& As(const tablestore::Row& row) {
  auto* typed = dynamic_cast<const Accessor*>(&row);
  if (!typed) ThrowWrongRowClass(row, Accessor::kTableName);
  return *typed;
}

// What ForEachEntity keeps of its caller's arguments while the visit runs.
template <class Accessor>
struct VisitClosure {
  using Action = std::function<void(const Accessor&)>;
  using Filter = std::function<bool(const Accessor&)>;
  using Sort = std::function<int(const Accessor&, const Accessor&)>;
  Action action;
  Filter filter;
  Sort sort;
};

[[noreturn]] void ThrowNoAction(const char* table);

template <class Accessor>
void Visit(const VisitClosure<Accessor>& closure) {
  if (!closure.action) ThrowNoAction(Accessor::kTableName);
  // Held for the whole visit, so that a reload inside the action cannot free it.
  std::shared_ptr<tablestore::RowTable> table = Accessor::MetaDefault();
  tablestore::RowAction action = [&](const tablestore::Row& row) {
    closure.action(As<Accessor>(row));
  };
  tablestore::RowFilter filter;
  if (closure.filter)
    filter = [&](const tablestore::Row& row) { return closure.filter(As<Accessor>(row)); };
  tablestore::RowCompare sort;
  if (closure.sort)
    sort = [&](const tablestore::Row& a, const tablestore::Row& b) {
      return closure.sort(As<Accessor>(a), As<Accessor>(b));
    };
  table->Visit(action, filter, sort);
}

}  // namespace detail
}  // namespace tables
