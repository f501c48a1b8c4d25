/*
 * Parses a CSV of terms into a map from key to one text per language, and answers lookups by key
 * and column index. Both factories end in a table even on bad input: faults are collected as
 * issues with their line and column, for the caller to read as a report or send to the log. Header
 * order fixes the column indexes, so an index from LanguageIndex belongs to that table only.
 */
#include "platform/loc/TermTable.h"

#include <fstream>
#include <sstream>

#include "platform/logging/Log.h"
#include "platform/tables/CsvText.h"

namespace loc {

TermTable TermTable::FromText(std::string_view csv, std::string origin) {
  TermTable table;
  table.origin_ = std::move(origin);
  table.ReadRows(csv);
  return table;
}

TermTable TermTable::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    TermTable table;
    table.origin_ = file.string();
    // Line and column 0 mean that the fault is the file as a whole.
    table.Issue(0, 0, "the term table cannot be read");
    return table;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str(), file.string());
}

void TermTable::ReadRows(std::string_view csv) {
  const auto lines = tablestore::SplitCsv(csv, {.quotes = true});
  // Without a valid header no row is read, so the table has no languages and no keys.
  if (lines.empty() || lines[0].cells.size() < 2 || lines[0].cells[0].text != "key") {
    Issue(1, 1, "the header must be \"key\" followed by one column per language");
    return;
  }
  for (size_t c = 1; c < lines[0].cells.size(); ++c) languages_.push_back(lines[0].cells[c].text);
  for (size_t i = 1; i < lines.size(); ++i) {
    const tablestore::CsvLine& line = lines[i];
    // Tested before the cells are looked at, so a broken row gives one issue, not a second one
    // about its cell count.
    if (!line.error.empty()) {
      Issue(line.number, 1, line.error + "; the row is left out");
      continue;
    }
    if (line.cells.empty()) continue;
    // A header of key,English,Korean gives two languages, so each row needs exactly 3 cells. This
    // keeps every stored row as long as languages_.
    if (line.cells.size() != languages_.size() + 1) {
      Issue(line.number, line.endColumn,
            "expected " + std::to_string(languages_.size() + 1) + " cells, found " +
                std::to_string(line.cells.size()) + "; the row is left out");
      continue;
    }
    const std::string& key = line.cells[0].text;
    if (key.empty()) {
      Issue(line.number, 1, "the key is empty; the row is left out");
      continue;
    }
    if (texts_.contains(key)) {
      Issue(line.number, 1, "the key \"" + key + "\" is there already; the first row stays");
      continue;
    }
    std::vector<std::string> texts;
    // Cell 0 is the key, so cell c lands at index c - 1, the same index its language has in
    // languages_.
    for (size_t c = 1; c < line.cells.size(); ++c) texts.push_back(line.cells[c].text);
    // The map sorts its keys, so file order is kept separately here.
    keys_.push_back(key);
    texts_.emplace(key, std::move(texts));
  }
}

std::optional<size_t> TermTable::LanguageIndex(std::string_view language) const {
  // The match is exact, including case.
  for (size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i] == language) return i;
  return std::nullopt;
}

const std::string* TermTable::Find(std::string_view key, size_t language) const {
  auto it = texts_.find(key);
  // Null means no such key or column; a cell that is present but empty gives a pointer to an empty
  // string. The pointer refers into the table and must not outlive it.
  if (it == texts_.end() || language >= it->second.size()) return nullptr;
  return &it->second[language];
}

void TermTable::Issue(int line, int column, std::string message) {
  issues_.push_back({line, column, std::move(message)});
}

namespace {

std::string IssueLine(const std::string& origin, const TermTableIssue& issue) {
  return origin + ":" + std::to_string(issue.line) + ":" + std::to_string(issue.column) + ": " +
         issue.message;
}

}  // namespace

std::string TermTable::IssueReport() const {
  std::string report;
  for (const auto& issue : issues_) report += IssueLine(origin_, issue) + "\n";
  return report;
}

void TermTable::LogIssues() const {
  for (const auto& issue : issues_) logging::Warn("terms", IssueLine(origin_, issue));
}

}  // namespace loc
