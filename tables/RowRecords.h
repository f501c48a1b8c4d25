#pragma once

#include <cstdint>
#include <type_traits>

#include "tables/SchemaSupport.h"

// The 27 row records: one plain record per table, its fields the table's columns.
// Generated from Schema.h. Each has one constructor taking the column values in
// column order, whatever order its fields are declared in.
namespace tables {

// clang-format off
#define QUOMB_RECORD_FIELD(kind, column, field, ...) QUOMB_VALUE_TYPE_##kind field = {};
#define QUOMB_RECORD_PARAM(kind, column, field, high, low) , QUOMB_VALUE_TYPE_##kind field
#define QUOMB_RECORD_ASSIGN(kind, column, field, high, low) this->field = field;

#define QUOMB_RECORD(factory, table, Record, high, low, order, key)          \
  struct Record {                                                            \
    QUOMB_RECORD_ORDER(order, table)(QUOMB_RECORD_FIELD)                     \
    Record() = default;                                                      \
    Record(QUOMB_STRIP_COMMA(QUOMB_COLUMNS_##table(QUOMB_RECORD_PARAM))) {   \
      QUOMB_COLUMNS_##table(QUOMB_RECORD_ASSIGN)                             \
    }                                                                        \
    friend bool operator==(const Record&, const Record&) = default;          \
  };
// clang-format on

QUOMB_TABLES(QUOMB_RECORD)

// Every column has a field of its own kind, and there are no other fields.
#define QUOMB_CHECK_FIELD(kind, column, field, high, low)                         \
  static_assert(std::is_same_v<decltype(Record::field), QUOMB_VALUE_TYPE_##kind>, \
                "the field of column " #column " has another kind");
#define QUOMB_COUNT_ONE(...) +1
#define QUOMB_CHECK_RECORD(factory, table, RecordName, high, low, order, key)         \
  static_assert((0 QUOMB_RECORD_ORDER(order, table)(QUOMB_COUNT_ONE)) ==              \
                    (0 QUOMB_COLUMNS_##table(QUOMB_COUNT_ONE)),                       \
                #RecordName " declares another number of fields than its table has"); \
  namespace check_##table {                                                           \
    using Record = ::tables::RecordName;                                              \
    QUOMB_COLUMNS_##table(QUOMB_CHECK_FIELD)                                          \
  }
QUOMB_TABLES(QUOMB_CHECK_RECORD)
#undef QUOMB_CHECK_RECORD
#undef QUOMB_COUNT_ONE
#undef QUOMB_CHECK_FIELD

#undef QUOMB_RECORD
#undef QUOMB_RECORD_ASSIGN
#undef QUOMB_RECORD_PARAM
#undef QUOMB_RECORD_FIELD

}  // namespace tables
