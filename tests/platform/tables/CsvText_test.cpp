/*
 * Checks how CSV text is split into lines and cells, with and without support for quotes. The
 * tests read the cell texts through a small helper and look at the column, the quoting, the line
 * number and the error directly. A fault belongs to its own line and does not stop the others from
 * being read.
 */
#include "platform/tables/CsvText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tablestore::CsvLine;
using tablestore::SplitCsv;

// Keeps just the text of each cell, so a whole line can be compared with a list of strings.
std::vector<std::string> Texts(const CsvLine& line) {
  std::vector<std::string> out;
  for (const auto& cell : line.cells) out.push_back(cell.text);
  return out;
}

struct QuoteCase {
  const char* name;
  const char* line;
  std::vector<std::string> cells;
};

class QuotedCells : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedCells, SplitAsWritten) {
  const auto lines = SplitCsv(GetParam().line, {.quotes = true});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].error.empty()) << lines[0].error;
  EXPECT_EQ(Texts(lines[0]), GetParam().cells);
}

// Inside quotes a doubled quote stands for one, so "say ""hi""" gives say "hi". Spaces outside the
// quotes are dropped, and a comma at the end adds one more empty cell.
INSTANTIATE_TEST_SUITE_P(
    Csv, QuotedCells,
    testing::Values(QuoteCase{"plain", "a,b,c", {"a", "b", "c"}},
                    QuoteCase{"comma_inside", "k,\"x, y\",z", {"k", "x, y", "z"}},
                    QuoteCase{"doubled_quote", "k,\"say \"\"hi\"\"\"", {"k", "say \"hi\""}},
                    QuoteCase{"spaces_around_quotes", "k , \"a,b\" ,c", {"k", "a,b", "c"}},
                    QuoteCase{"empty_quoted", "k,\"\",z", {"k", "", "z"}},
                    QuoteCase{"trailing_comma", "k,\"a\",", {"k", "a", ""}},
                    QuoteCase{"korean", "k,\"안녕, 세상\"", {"k", "안녕, 세상"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, QuotesAreOrdinaryWithoutTheOption) {
  const auto lines = SplitCsv("\"a,b\"");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Texts(lines[0]), (std::vector<std::string>{"\"a", "b\""}));
}

TEST(Csv, QuotedCellRemembersItsColumnAndQuoting) {
  const auto lines = SplitCsv("ab,  \"c\"", {.quotes = true});
  ASSERT_EQ(lines[0].cells.size(), 2u);
  EXPECT_FALSE(lines[0].cells[0].quoted);
  EXPECT_TRUE(lines[0].cells[1].quoted);
  // The two spaces after the comma are not part of the text but do count towards the column;
  // without them it would be 4.
  EXPECT_EQ(lines[0].cells[1].column, 6);
}

TEST(Csv, FaultsNameTheLineAndKeepTheOthers) {
  // An open quote ends with its line instead of swallowing the next ones, so the three lines stay
  // apart and the last is still read.
  const auto lines = SplitCsv("a,\"open\nb,\"x\"y\nc,d\n", {.quotes = true});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].error.find("not closed"), std::string::npos);
  EXPECT_NE(lines[1].error.find("after the closing quote"), std::string::npos);
  EXPECT_TRUE(lines[2].error.empty());
  EXPECT_EQ(Texts(lines[2]), (std::vector<std::string>{"c", "d"}));
}

TEST(Csv, BomCarriageReturnsAndTrailingEmptyLinesGo) {
  const auto lines = SplitCsv("\xEF\xBB\xBFk,v\r\n\r\nx,y\r\n\r\n\r\n");
  // The empty line in the middle is kept as a line without cells, so x,y is still number 3; the
  // two empty lines at the end are dropped.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Texts(lines[0]), (std::vector<std::string>{"k", "v"}));
  EXPECT_TRUE(lines[1].cells.empty());
  EXPECT_EQ(lines[2].number, 3);
}

}  // namespace
