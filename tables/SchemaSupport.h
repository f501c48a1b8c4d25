#pragma once

#include <cstdint>

#include "platform/tables/Column.h"
#include "tables/Schema.h"

// Helpers for expanding the lists of Schema.h.

// The C++ value type and the store's column type of a column kind.
#define QUOMB_VALUE_TYPE_Int int32_t
#define QUOMB_VALUE_TYPE_Float float
#define QUOMB_COLUMN_TYPE_Int ::tablestore::IntColumn
#define QUOMB_COLUMN_TYPE_Float ::tablestore::FloatColumn

// Drops the leading comma of a list made by an expansion that puts a comma before
// every element.
#define QUOMB_EXPAND(...) __VA_ARGS__
#define QUOMB_DROP_FIRST(first, ...) __VA_ARGS__
#define QUOMB_STRIP_COMMA(...) QUOMB_EXPAND(QUOMB_DROP_FIRST(__VA_ARGS__))

// Removes the parentheses around a unique key list.
#define QUOMB_UNPAREN(...) __VA_ARGS__

// The list of a table's record fields in declaration order.
#define QUOMB_RECORD_ORDER(order, table) QUOMB_##order##_##table
