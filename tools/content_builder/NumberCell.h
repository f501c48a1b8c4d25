#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/TableSpec.h"

namespace content_builder {

// A cell's value for a column of this kind, or why the text is not one: a whole number
// in the 32-bit signed range for an int column; a finite number that a 32-bit float
// holds for a float column.
struct ParsedCell {
  std::optional<tablestore::Cell> value;
  std::string error;
};

ParsedCell ParseCell(std::string_view text, tablestore::ColumnKind kind);

}  // namespace content_builder
