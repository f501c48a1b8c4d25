#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablestore {

struct CsvCell {
  std::string text;     // without the spaces around it (and without its quotes)
  int column = 1;       // character column where the cell starts, from 1
  bool quoted = false;  // written between double quotes
};

struct CsvLine {
  int number = 1;  // from 1
  std::vector<CsvCell> cells;
  int endColumn = 1;  // the column just after the last character
  // Empty, or why the line could not be split (an unclosed quote); the cells
  // read up to the fault are kept.
  std::string error;
};

struct CsvOptions {
  // A cell may be written between double quotes, with "" for a quote inside it,
  // so that it can hold commas. Off, a quote is an ordinary character.
  bool quotes = false;
};

// Splits CSV text into lines of comma-separated cells. A byte-order mark, carriage
// returns and the empty lines at the end are dropped; an empty line before the end
// is kept, with no cells. A cell never spans lines.
std::vector<CsvLine> SplitCsv(std::string_view text, CsvOptions options = {});

}  // namespace tablestore
