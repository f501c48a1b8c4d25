#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/tables/Column.h"
#include "platform/tables/Id128.h"

namespace tablestore {

struct ColumnSpec {
  std::string name;
  Id128 id;
  ColumnKind kind = ColumnKind::Int;
};

// The layout of one table as the game expects it in the asset.
struct TableSpec {
  std::string name;
  Id128 id;
  std::vector<ColumnSpec> columns;
  // Columns whose values together must not repeat; empty when keys may repeat.
  std::vector<std::string> uniqueKey;
};

using Schema = std::vector<TableSpec>;

// One stored value: an int32_t for an int column, a float for a float column.
using Cell = std::variant<int32_t, float>;

// A table's rows, in row order, ready to be written into an asset.
struct TableData {
  TableSpec spec;
  std::vector<std::vector<Cell>> rows;
};

}  // namespace tablestore
