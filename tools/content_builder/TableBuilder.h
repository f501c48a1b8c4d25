#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/TableSpec.h"
#include "tools/content_builder/BuildError.h"

namespace content_builder {

struct TableResult {
  tablestore::TableData data;
  std::vector<BuildError> errors;  // empty when the CSV is good
};

// Reads one table's CSV: the header must be the table's column names in column order;
// every further line is one row, in stored order, with one number per column; the
// table's unique key must not repeat. `file` names the CSV in the errors.
TableResult BuildTable(const tablestore::TableSpec& spec, std::string_view csv,
                       const std::string& file);

}  // namespace content_builder
