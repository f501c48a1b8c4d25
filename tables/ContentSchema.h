#pragma once

#include "platform/tables/TableSpec.h"
#include "tables/SchemaSupport.h"

namespace tables {

inline constexpr int kTableCount = 0
#define QUOMB_COUNT_TABLE(...) +1
    QUOMB_TABLES(QUOMB_COUNT_TABLE);
#undef QUOMB_COUNT_TABLE

// The asset layout the game expects: every table in factory order with its columns,
// ids, kinds and unique key. Header-only, so the content builder shares it without
// linking the game's tables library.
inline tablestore::Schema ContentSchema() {
  tablestore::Schema schema;
#define QUOMB_SPEC_COLUMN(kind, column, field, high, low) \
  {#column, tablestore::Id128{high, low}, tablestore::ColumnKind::kind},
#define QUOMB_SPEC_TABLE(factory, table, Record, high, low, order, key)              \
  schema.push_back(tablestore::TableSpec{#table,                                     \
                                         tablestore::Id128{high, low},               \
                                         {QUOMB_COLUMNS_##table(QUOMB_SPEC_COLUMN)}, \
                                         {QUOMB_UNPAREN key}});
  QUOMB_TABLES(QUOMB_SPEC_TABLE)
#undef QUOMB_SPEC_TABLE
#undef QUOMB_SPEC_COLUMN
  return schema;
}

}  // namespace tables
