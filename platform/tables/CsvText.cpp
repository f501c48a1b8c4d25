/*
 * Cuts text into lines and each line into cells that remember where they started. SplitCsv finds
 * the line ends, and SplitLine chooses for each cell between the quoted and the plain way of
 * reading. A fault is recorded in its line instead of thrown, so the lines after it are still
 * split.
 */
#include "platform/tables/CsvText.h"

namespace tablestore {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Only the spaces in front move the column: "  ab " starting at column 5 gives "ab" at column 7.
std::string_view Trim(std::string_view text, int& column) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
    ++column;
  }
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a quoted cell that starts at `at` (the opening quote); returns the index
// just after the closing quote, or npos when the line ends first.
size_t ReadQuoted(std::string_view text, size_t at, std::string& out) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] != '"') {
      out += text[i];
      continue;
    }
    // A doubled quote stands for one. For "a""b",c the loop collects a"b and returns 6, the index
    // of the comma.
    if (i + 1 < text.size() && text[i + 1] == '"') {
      out += '"';
      ++i;
      continue;
    }
    return i + 1;
  }
  return std::string_view::npos;
}

// One quoted cell and what follows it up to the next comma; false on a fault.
bool SplitQuotedCell(std::string_view text, size_t& start, CsvLine& line) {
  size_t open = start;
  while (open < text.size() && IsBlank(text[open])) ++open;
  CsvCell cell{{}, static_cast<int>(open) + 1, true};
  size_t after = ReadQuoted(text, open, cell.text);
  if (after == std::string_view::npos) {
    line.error = "the quote opened at column " + std::to_string(cell.column) + " is not closed";
    return false;
  }
  while (after < text.size() && IsBlank(text[after])) ++after;
  if (after < text.size() && text[after] != ',') {
    line.error = "unexpected text after the closing quote at column " + std::to_string(after + 1);
    return false;
  }
  line.cells.push_back(std::move(cell));
  // Left on the comma or at the end of the text, as the plain branch of SplitLine does too.
  start = after;
  return true;
}

bool StartsQuoted(std::string_view text, size_t start) {
  while (start < text.size() && IsBlank(text[start])) ++start;
  return start < text.size() && text[start] == '"';
}

CsvLine SplitLine(std::string_view text, int number, const CsvOptions& options) {
  CsvLine line;
  line.number = number;
  line.endColumn = static_cast<int>(text.size()) + 1;
  int ignored = 1;
  // Trim works on a copy, so the columns below still count from the start of the untrimmed line.
  if (Trim(text, ignored).empty()) return line;
  size_t start = 0;
  while (true) {
    if (options.quotes && StartsQuoted(text, start)) {
      if (!SplitQuotedCell(text, start, line)) return line;
    } else {
      const size_t comma = text.find(',', start);
      const size_t end = comma == std::string_view::npos ? text.size() : comma;
      int column = static_cast<int>(start) + 1;
      std::string_view cell = Trim(text.substr(start, end - start), column);
      line.cells.push_back({std::string(cell), column, false});
      start = end;
    }
    // Tested before the comma is passed, so "a," goes round once more and gives a second, empty
    // cell at column 3.
    if (start >= text.size()) break;
    ++start;  // past the comma
  }
  return line;
}

}  // namespace

std::vector<CsvLine> SplitCsv(std::string_view text, CsvOptions options) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvLine> lines;
  int number = 1;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(SplitLine(line, number++, options));
    // Text that ends in a newline leaves nothing after it, so it adds no extra line.
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  // A last line with an unclosed quote may have no cells, but its error keeps it in the result.
  while (!lines.empty() && lines.back().cells.empty() && lines.back().error.empty())
    lines.pop_back();
  return lines;
}

}  // namespace tablestore
