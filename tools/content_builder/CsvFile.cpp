/*
 * Splits CSV text into lines and trimmed cells that remember where they stood, so that later
 * errors can point at the exact spot. SplitCsv cuts off the line ending and passes the line to
 * SplitLine; a blank line inside the text stays as a line without cells, while blank lines at the
 * end are dropped.
 */
#include "tools/content_builder/CsvFile.h"

namespace content_builder {
namespace {

std::string_view Trim(std::string_view text, int& column) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
    ++column;
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

CsvLine SplitLine(std::string_view text, int number) {
  CsvLine line;
  line.number = number;
  line.endColumn = static_cast<int>(text.size()) + 1;
  int ignored = 1;
  if (Trim(text, ignored).empty()) return line;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string_view::npos ? text.size() : comma;
    // In "1, 2" the second cell starts at column 3 and Trim moves it to 4, where the 2 stands.
    int column = static_cast<int>(start) + 1;
    std::string_view cell = Trim(text.substr(start, end - start), column);
    line.cells.push_back({std::string(cell), column});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return line;
}

}  // namespace

std::vector<CsvLine> SplitCsv(std::string_view text) {
  // The UTF-8 byte order mark would otherwise become part of the first header name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvLine> lines;
  int number = 1;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(SplitLine(line, number++));
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  while (!lines.empty() && lines.back().cells.empty()) lines.pop_back();
  return lines;
}

}  // namespace content_builder
