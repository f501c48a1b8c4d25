/*
 * Checks one table's CSV against its spec and turns the rows into typed cells. Run splits the
 * text, finds the key columns, checks the header and then reads row by row. A fault in the header
 * or the key columns ends the run at once, while a faulty row is reported and skipped so that
 * later rows are still checked. A row is stored only after its cell count, its values and its key
 * have passed.
 */
#include "tools/content_builder/TableBuilder.h"

#include <map>
#include <optional>

#include "tools/content_builder/CsvFile.h"
#include "tools/content_builder/NumberCell.h"

namespace content_builder {
namespace {

// The limit is tested between rows, so one row can carry the list past it: with 49 errors so far,
// a row with three bad cells makes 52.
constexpr size_t kMostErrorsPerFile = 50;

std::string HeaderText(const tablestore::TableSpec& spec) {
  std::string text;
  for (const auto& column : spec.columns) text += (text.empty() ? "" : ",") + column.name;
  return text;
}

// Holds the spec and the file name by reference, so both must outlive it. Run moves the result
// out, so a Builder serves for one run.
class Builder {
 public:
  Builder(const tablestore::TableSpec& spec, const std::string& file) : spec_(spec), file_(file) {
    result_.data.spec = spec;
  }

  TableResult Run(std::string_view csv) {
    const std::vector<CsvLine> lines = SplitCsv(csv);
    if (lines.empty()) {
      Error(1, 1, "the header is missing; table '" + spec_.name + "' needs " + HeaderText(spec_));
      return std::move(result_);
    }
    ResolveKey();
    // A key name that is not a column leaves an index one past the last column in keyColumns_.
    // Stopping on the error that ResolveKey recorded keeps CheckKey from using that index.
    if (!CheckHeader(lines[0]) || !result_.errors.empty()) return std::move(result_);
    for (size_t i = 1; i < lines.size() && result_.errors.size() < kMostErrorsPerFile; ++i)
      ReadRow(lines[i]);
    return std::move(result_);
  }

 private:
  void Error(int line, int column, std::string message) {
    result_.errors.push_back({file_, line, column, std::move(message)});
  }

  void ResolveKey() {
    for (const std::string& name : spec_.uniqueKey) {
      size_t at = 0;
      while (at < spec_.columns.size() && spec_.columns[at].name != name) ++at;
      if (at == spec_.columns.size())
        Error(1, 1,
              "the unique key column '" + name + "' is not a column of table '" + spec_.name + "'");
      keyColumns_.push_back(at);
    }
  }

  bool CheckHeader(const CsvLine& header) {
    const auto& columns = spec_.columns;
    for (size_t c = 0; c < header.cells.size() && c < columns.size(); ++c) {
      if (header.cells[c].text != columns[c].name) {
        Error(header.number, header.cells[c].column,
              "expected column '" + columns[c].name + "' here, found '" + header.cells[c].text +
                  "'; table '" + spec_.name + "' needs " + HeaderText(spec_));
        return false;
      }
    }
    // The loop above found no mismatch, so the cells present match the first columns and their
    // count is the index of the first missing name. With 2 cells for 3 columns, columns[2] is
    // named.
    if (header.cells.size() < columns.size()) {
      Error(header.number, header.endColumn,
            "the header ends before column '" + columns[header.cells.size()].name + "'; table '" +
                spec_.name + "' needs " + HeaderText(spec_));
      return false;
    }
    if (header.cells.size() > columns.size()) {
      const CsvCell& extra = header.cells[columns.size()];
      Error(header.number, extra.column,
            "'" + extra.text + "' is not a column of table '" + spec_.name + "', which has " +
                std::to_string(columns.size()) + " columns: " + HeaderText(spec_));
      return false;
    }
    return true;
  }

  bool CheckCellCount(const CsvLine& line) {
    const size_t want = spec_.columns.size();
    // A blank line has to be caught first, or it would be reported as missing its first column.
    if (line.cells.empty()) {
      Error(line.number, 1, "empty line; every line after the header is one row");
      return false;
    }
    if (line.cells.size() < want) {
      Error(line.number, line.endColumn,
            "missing cell for column '" + spec_.columns[line.cells.size()].name + "' (" +
                std::to_string(line.cells.size()) + " of " + std::to_string(want) + " cells)");
      return false;
    }
    if (line.cells.size() > want) {
      Error(line.number, line.cells[want].column,
            "extra cell; table '" + spec_.name + "' has " + std::to_string(want) + " columns");
      return false;
    }
    return true;
  }

  void ReadRow(const CsvLine& line) {
    if (!CheckCellCount(line)) return;
    std::vector<tablestore::Cell> row;
    bool good = true;
    for (size_t c = 0; c < line.cells.size(); ++c) {
      ParsedCell parsed = ParseCell(line.cells[c].text, spec_.columns[c].kind);
      if (!parsed.value) {
        Error(line.number, line.cells[c].column,
              "column '" + spec_.columns[c].name + "' (" +
                  std::string(tablestore::KindName(spec_.columns[c].kind)) + "): " + parsed.error);
        good = false;
        // Going on to the next cell lets one pass report the other bad cells of the row too. The
        // row is then short and its indexes are shifted, which is why a bad row must not reach
        // CheckKey.
        continue;
      }
      row.push_back(*parsed.value);
    }
    if (!good || !CheckKey(line, row)) return;
    result_.data.rows.push_back(std::move(row));
  }

  bool CheckKey(const CsvLine& line, const std::vector<tablestore::Cell>& row) {
    if (keyColumns_.empty()) return true;
    std::vector<tablestore::Cell> key;
    for (size_t at : keyColumns_) key.push_back(row[at]);
    auto [first, added] = firstLineOfKey_.emplace(key, line.number);
    if (added) return true;
    std::string names;
    for (size_t at : keyColumns_)
      names += (names.empty() ? "" : ", ") + spec_.columns[at].name + " " + line.cells[at].text;
    Error(line.number, line.cells[keyColumns_[0]].column,
          "repeated key (" + names + "), first on line " + std::to_string(first->second) +
              "; the key of table '" + spec_.name + "' must be unique");
    return false;
  }

  const tablestore::TableSpec& spec_;
  const std::string& file_;
  TableResult result_;
  std::vector<size_t> keyColumns_;
  std::map<std::vector<tablestore::Cell>, int> firstLineOfKey_;
};

}  // namespace

TableResult BuildTable(const tablestore::TableSpec& spec, std::string_view csv,
                       const std::string& file) {
  return Builder(spec, file).Run(csv);
}

}  // namespace content_builder
