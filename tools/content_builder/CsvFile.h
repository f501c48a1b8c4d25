#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content_builder {

struct CsvCell {
  std::string text;  // without the spaces around it
  int column = 1;    // character column where the cell starts, from 1
};

struct CsvLine {
  int number = 1;  // from 1
  std::vector<CsvCell> cells;
  int endColumn = 1;  // the column just after the last character
};

// Splits CSV text into lines of comma-separated cells. The content holds numbers
// only, so there is no quoting. A byte-order mark, carriage returns and the empty
// lines at the end are dropped; an empty line before the end is kept, with no cells.
std::vector<CsvLine> SplitCsv(std::string_view text);

}  // namespace content_builder
