#pragma once

#include <utility>
#include <vector>

#include "tables/Accessors.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

// The copy routine of every table: an owner calls CopyTable<Record>() once, when it is
// created or starts, and keeps the list it returns.
namespace tables {

template <class Record>
struct RecordTraits;

// clang-format off
#define QUOMB_READ_COLUMN(kind, column, field, high, low) , row.f_##column()
#define QUOMB_COPY_ROUTINE(factory, table, Record, high, low, order, key)      \
  template <>                                                                  \
  struct RecordTraits<Record> {                                                \
    using Accessor = D_##table;                                                \
  };                                                                           \
  /* Braces: the column values are read once each, in column order. */       \
  inline Record CopyRow(const D_##table& row) {                                \
    return Record{QUOMB_STRIP_COMMA(QUOMB_COLUMNS_##table(QUOMB_READ_COLUMN))}; \
  }
// clang-format on

QUOMB_TABLES(QUOMB_COPY_ROUTINE)

#undef QUOMB_COPY_ROUTINE
#undef QUOMB_READ_COLUMN

// A new list with one record per row of the table, in stored row order.
template <class Record>
RowList<Record> CopyTable() {
  using Accessor = typename RecordTraits<Record>::Accessor;
  std::vector<Record> rows;
  rows.reserve(static_cast<size_t>(Accessor::MetaDefault()->rowCount()));
  Accessor::ForEachEntity([&](const Accessor& row) { rows.push_back(CopyRow(row)); });
  return RowList<Record>(std::move(rows));
}

}  // namespace tables
