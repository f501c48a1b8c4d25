/*
 * Expands the table list into one final row class per table, built on AccessorBase. ForEachEntity
 * moves the action, filter and sort into one closure and hands it to detail::Visit; a read such as
 * f_<column>() goes through that column's shared object to the cell at the row's own index. The
 * table pointer and the column pointers are static, so the rows of a class share them and a row
 * adds no data of its own to its base. The constructors are private, so only the class and its
 * befriended factory can build a row from a table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tables/AccessorSupport.h"

// The 27 accessor classes D_<table>: typed reads of a table's rows and one way to
// visit them all. Generated from Schema.h; see it for the tables and columns.
namespace tables {

// One pointer per column and class, empty at first and passed to detail::CachedColumn by the _f_
// getter. Being inline, it can be defined in the header without clashing between the sources that
// include it. The kind is pasted onto a prefix, so a new kind needs both a QUOMB_COLUMN_TYPE_ and
// a QUOMB_VALUE_TYPE_ name.
#define QUOMB_COLUMN_CACHE(kind, column, field, high, low) \
  static inline std::shared_ptr<QUOMB_COLUMN_TYPE_##kind> _ufle12jhs77_f_##column;

// The row class keeps no copy of the value: each call asks for the column object again and reads
// it at rowIndex(). These getters expand ahead of the _f_ functions they call, which compiles
// because member function bodies are treated as if they stood after the whole class.
#define QUOMB_COLUMN_VALUE(kind, column, field, high, low) \
  QUOMB_VALUE_TYPE_##kind f_##column() const {             \
    return _f_##column()->ValueAt(rowIndex());             \
  }

// Static, because a column object serves the whole table and not one row. A column listed as
// level, for instance, would get f_level() for the value, _f_level() for the object and the text
// "level" as the name passed here. The two halves of the id must stay in the order high, low.
#define QUOMB_COLUMN_OBJECT(kind, column, field, high, low)                                  \
  static const std::shared_ptr<QUOMB_COLUMN_TYPE_##kind>& _f_##column() {                    \
    return detail::CachedColumn<Self>(_ufle12jhs77_f_##column, tablestore::Id128{high, low}, \
                                      #column);                                              \
  }

// clang-format off
#define QUOMB_ACCESSOR_CLASS(factory, table, Record, high, low, order, key)            \
  class D_##table final : public AccessorBase {                                        \
    using Self = D_##table;                                                            \
    using Closure = detail::VisitClosure<Self>;                                        \
                                                                                       \
   public:                                                                             \
    static constexpr const char* kTableName = #table;                                  \
    static constexpr tablestore::Id128 kTableId{high, low};                            \
    static constexpr int kFactory = factory;                                           \
    using Factory = TableFactory<Self>;                                                \
    using Action = Closure::Action;                                                    \
    using Filter = Closure::Filter;                                                    \
    using Sort = Closure::Sort;                                                        \
                                                                                       \
   private:                                                                            \
    static inline std::shared_ptr<tablestore::RowTable> _metaDefault;                  \
    static std::vector<Self> _find_Entities_Result;                                    \
    QUOMB_COLUMNS_##table(QUOMB_COLUMN_CACHE)                                          \
                                                                                       \
   public:                                                                             \
    static const std::shared_ptr<tablestore::RowTable>& MetaDefault() {                \
      return detail::CachedTable<Self>(_metaDefault);                                  \
    }                                                                                  \
    QUOMB_COLUMNS_##table(QUOMB_COLUMN_VALUE)                                          \
    QUOMB_COLUMNS_##table(QUOMB_COLUMN_OBJECT)                                         \
                                                                                       \
   private:                                                                            \
    friend Factory;                                                                    \
    explicit D_##table(const std::shared_ptr<const tablestore::RowTable>& t)           \
        : AccessorBase(t) {}                                                           \
    D_##table(const std::shared_ptr<const tablestore::RowTable>& t,                    \
              tablestore::Id128 rowId)                                                 \
        : AccessorBase(t, rowId) {}                                                    \
                                                                                       \
   public:                                                                             \
    static void ForEachEntity(Action action, Filter filter = {}, Sort sort = {}) {     \
      detail::Visit(Closure{std::move(action), std::move(filter), std::move(sort)});   \
    }                                                                                  \
  };                                                                                   \
  inline std::vector<D_##table> D_##table::_find_Entities_Result;
// clang-format on

QUOMB_TABLES(QUOMB_ACCESSOR_CLASS)

#undef QUOMB_ACCESSOR_CLASS
#undef QUOMB_COLUMN_OBJECT
#undef QUOMB_COLUMN_VALUE
#undef QUOMB_COLUMN_CACHE

}  // namespace tables
