#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loc {

// One fault of a term table: where it is and what is wrong.
struct TermTableIssue {
  int line = 0;
  int column = 0;
  std::string message;
};

// The texts of every term in every language: a CSV whose header is "key" and then
// one column per language, named in English ("English", "Korean"); cells may be
// quoted to hold commas. Bad rows (a duplicate or empty key, a wrong number of
// cells, an unclosed quote) are left out and reported, the rest is kept.
class TermTable {
 public:
  static TermTable FromText(std::string_view csv, std::string origin = "terms");
  // An unreadable file gives an empty table with one issue.
  static TermTable FromFile(const std::filesystem::path& file);

  const std::vector<std::string>& languages() const { return languages_; }
  // The column of a language, or nothing when the table lacks it.
  std::optional<size_t> LanguageIndex(std::string_view language) const;

  bool Has(std::string_view key) const { return texts_.contains(key); }
  // The text of a key in a language column; empty when either is missing.
  const std::string* Find(std::string_view key, size_t language) const;
  // Every key, in file order.
  const std::vector<std::string>& keys() const { return keys_; }

  const std::string& origin() const { return origin_; }
  const std::vector<TermTableIssue>& issues() const { return issues_; }
  // "terms.csv:12:3: message" lines.
  std::string IssueReport() const;
  // Each issue as a warning of the program's log, in the same form.
  void LogIssues() const;

 private:
  void ReadRows(std::string_view csv);
  void Issue(int line, int column, std::string message);

  std::string origin_;
  std::vector<std::string> languages_;
  std::vector<std::string> keys_;
  std::map<std::string, std::vector<std::string>, std::less<>> texts_;
  std::vector<TermTableIssue> issues_;
};

}  // namespace loc
