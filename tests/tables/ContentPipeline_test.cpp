/*
 * Feeds CSV text to the content builder and checks what comes out at three stages: the rows or
 * errors of one table, the errors of a whole folder, and the asset file written from that folder.
 * Single-table cases hand a string to BuildTable with a file name used for the error text. Folder
 * cases let FixtureAsset write the CSVs, spoil or keep them, and then look at the reported errors
 * or read the asset back. The last case opens the asset that the build itself made, so the build
 * has to have run first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/tables/AssetReader.h"
#include "tables/Content.h"
#include "tables/ContentSchema.h"
#include "tests/support/FixtureAsset.h"
#include "tools/content_builder/ContentBuilder.h"
#include "tools/content_builder/TableBuilder.h"

namespace {

using content_builder::BuildTable;

// The schema is a function-local static because the returned reference points into it; a plain
// local would leave the caller with a dangling reference. An unknown name throws, so a misspelt
// table ends the test instead of yielding some other spec.
const tablestore::TableSpec& Spec(const std::string& name) {
  static const auto schema = tables::ContentSchema();
  for (const auto& spec : schema)
    if (spec.name == name) return spec;
  throw std::runtime_error("no table " + name);
}

struct BadCsv {
  const char* what;
  const char* table;
  std::string csv;
  std::string where;    // file:line:column
  std::string message;  // a part of the message
};

const char kDropHeader[] = "id,itemNum,min,max,rate\n";

std::vector<BadCsv> BadCsvs() {
  const std::string drop = kDropHeader;
  // The integer cases sit one step outside the 32-bit range on either side. A key may span
  // columns: for achievement, 1,1 and 1,2 are different keys, and the error falls on the third
  // row, which brings 1,1 again.
  return {
      {"empty file", "drop", "", "t.csv:1:1", "the header is missing"},
      {"misspelt header", "drop", "id,itemNum,mn,max,rate\n", "t.csv:1:12",
       "expected column 'min' here, found 'mn'"},
      {"header out of order", "drop", "id,itemNum,max,min,rate\n", "t.csv:1:12",
       "expected column 'min' here, found 'max'"},
      {"header short", "drop", "id,itemNum,min,max\n", "t.csv:1:19",
       "the header ends before column 'rate'"},
      {"header long", "drop", "id,itemNum,min,max,rate,bonus\n", "t.csv:1:25",
       "'bonus' is not a column of table 'drop'"},
      {"missing cell", "drop", drop + "1,2,3,4,5\n1,2,3,4\n", "t.csv:3:8",
       "missing cell for column 'rate' (4 of 5 cells)"},
      {"extra cell", "drop", drop + "1,2,3,4,5,6\n", "t.csv:2:11", "extra cell"},
      {"empty cell", "drop", drop + "1,,3,4,5\n", "t.csv:2:3",
       "column 'itemNum' (int): the cell is empty"},
      {"fraction in an int column", "drop", drop + "1,2,3.5,4,5\n", "t.csv:2:5",
       "column 'min' (int): '3.5' is not a whole number"},
      {"word in an int column", "drop", drop + "1,2,3,four,5\n", "t.csv:2:7",
       "'four' is not a whole number"},
      {"hex in an int column", "drop", drop + "0x10,2,3,4,5\n", "t.csv:2:1",
       "'0x10' is not a whole number"},
      {"int above 32 bits", "drop", drop + "2147483648,2,3,4,5\n", "t.csv:2:1",
       "'2147483648' is outside the 32-bit integer range"},
      {"int below 32 bits", "drop", drop + "-2147483649,2,3,4,5\n", "t.csv:2:1",
       "outside the 32-bit integer range"},
      {"word in a float column", "drop", drop + "1,2,3,4,half\n", "t.csv:2:9",
       "column 'rate' (float): 'half' is not a number"},
      {"two points in a float", "drop", drop + "1,2,3,4,1.2.3\n", "t.csv:2:9", "is not a number"},
      {"float beyond 32 bits", "drop", drop + "1,2,3,4,1e39\n", "t.csv:2:9",
       "outside the 32-bit float range"},
      {"not a finite float", "drop", drop + "1,2,3,4,inf\n", "t.csv:2:9", "not a finite number"},
      {"quoted number", "drop", drop + "1,2,3,4,\"5\"\n", "t.csv:2:9", "is not a number"},
      {"empty line between rows", "drop", drop + "1,2,3,4,5\n\n1,2,3,4,5\n", "t.csv:3:1",
       "empty line"},
      {"repeated item id", "etc", "id,price\n3010000,5\n3010001,5\n3010000,7\n", "t.csv:4:1",
       "repeated key (id 3010000), first on line 2"},
      {"repeated level", "exp", "level,exp\n1,10\n 1 ,20\n", "t.csv:3:2",
       "repeated key (level 1), first on line 2"},
      {"repeated achievement level", "achievement",
       "id,level,require,item,quantity\n1,1,5,3000000,10\n1,2,9,3000000,10\n1,1,7,3000000,1\n",
       "t.csv:4:1", "repeated key (id 1, level 1), first on line 2"},
  };
}

TEST(ContentPipelineTest, EveryKindOfBadCsvIsRejectedWithFileLineAndColumn) {
  for (const auto& c : BadCsvs()) {
    SCOPED_TRACE(c.what);
    auto result = BuildTable(Spec(c.table), c.csv, "t.csv");
    // Has to be an ASSERT because errors[0] is read next. On failure it leaves the whole test, so
    // the cases after this one are not run.
    ASSERT_FALSE(result.errors.empty());
    const std::string text = result.errors[0].ToString();
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test. The added ": " keeps an expected t.csv:2:1 from matching t.csv:2:11.
    EXPECT_EQ(text.rfind(c.where + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

TEST(ContentPipelineTest, GoodCsvKeepsFileOrderAndTheSpreadsheetsHabits) {
  // Holds a UTF-8 byte order mark, CRLF line ends, spaces around a cell, a plus sign and empty
  // lines at the end, all of which must be accepted. The \xBF escape can be followed directly by
  // "id" because i is not a hex digit; a header starting with a to f would be read as part of the
  // escape.
  const std::string csv =
      "\xEF\xBB\xBFid,itemNum,min,max,rate\r\n"
      "7, 3000000 ,-1,+5,0.1\r\n"
      "7,2010000,1,1,12\r\n"
      "3,2010000,1,1,-0.5\r\n\r\n\n";
  auto result = BuildTable(Spec("drop"), csv, "drop.csv");
  ASSERT_TRUE(result.errors.empty()) << result.errors[0].ToString();
  ASSERT_EQ(result.data.rows.size(), 3u) << "keys of the drop table may repeat";
  const auto& rows = result.data.rows;
  // std::get throws when the variant holds another type, so these lines also check that each cell
  // was stored as its column's kind.
  EXPECT_EQ(std::get<int32_t>(rows[0][1]), 3000000);
  EXPECT_EQ(std::get<int32_t>(rows[0][2]), -1);
  EXPECT_EQ(std::get<int32_t>(rows[0][3]), 5);
  EXPECT_EQ(std::get<float>(rows[0][4]), 0.1f);
  EXPECT_EQ(std::get<float>(rows[1][4]), 12.0f) << "a whole number is a good float";
  EXPECT_EQ(std::get<int32_t>(rows[2][0]), 3) << "file order is row order";
}

TEST(ContentPipelineTest, EveryErrorOfAFileIsReported) {
  const std::string csv = std::string(kDropHeader) + "1,x,3,4,5\n1,2,3,4\n1,2,3,4,y\n";
  auto result = BuildTable(Spec("drop"), csv, "drop.csv");
  ASSERT_EQ(result.errors.size(), 3u);
  EXPECT_EQ(result.errors[0].line, 2);
  EXPECT_EQ(result.errors[1].line, 3);
  EXPECT_EQ(result.errors[2].line, 4);
}

TEST(ContentPipelineTest, MissingAndStrayFilesAreErrorsAndNoAssetIsLeft) {
  testing_support::FixtureAsset fixture;
  const auto folder = fixture.WriteCsvs();
  // One table loses its file and one file has no table, which gives one error each, the missing
  // file first.
  std::filesystem::remove(folder / "map.csv");
  std::ofstream(folder / "maps.csv") << "id,monster\n";
  auto result = content_builder::BuildContent(tables::ContentSchema(), folder);
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_NE(result.errors[0].ToString().find("map.csv:1:1: cannot read the file"),
            std::string::npos);
  EXPECT_NE(result.errors[1].ToString().find("maps.csv:1:1: there is no content table 'maps'"),
            std::string::npos);

  const auto asset = fixture.folder() / "out.db";
  // A file is put at the target path beforehand so that the check below proves removal; without
  // it, a build that wrote nothing would pass as well.
  std::ofstream(asset) << "an older asset";
  EXPECT_FALSE(content_builder::BuildAssetFile(tables::ContentSchema(), folder, asset));
  EXPECT_FALSE(std::filesystem::exists(asset)) << "a failed build leaves no asset to be used";
}

TEST(ContentPipelineTest, BuiltAssetHasTheGamesLayoutAndRowIdsFromTableAndIndex) {
  testing_support::FixtureAsset fixture;
  fixture.Rows("etc", "3010000,5\n3010001,6\n");
  const auto folder = fixture.WriteCsvs();
  const auto asset = fixture.folder() / "out.db";
  ASSERT_TRUE(content_builder::BuildAssetFile(tables::ContentSchema(), folder, asset));
  // Gets the path and no schema, so the layout can be compared with the schema as an independent
  // reading of the file.
  const auto layout = tablestore::ReadAssetLayout(asset);
  const auto schema = tables::ContentSchema();
  ASSERT_EQ(layout.size(), schema.size());
  for (size_t t = 0; t < schema.size(); ++t) {
    EXPECT_EQ(layout[t].name, schema[t].name);
    EXPECT_EQ(layout[t].id, schema[t].id);
    ASSERT_EQ(layout[t].columns.size(), schema[t].columns.size());
    for (size_t c = 0; c < schema[t].columns.size(); ++c) {
      EXPECT_EQ(layout[t].columns[c].id, schema[t].columns[c].id);
      EXPECT_EQ(layout[t].columns[c].kind, schema[t].columns[c].kind);
    }
  }
  const auto tables = tablestore::ReadAsset(asset, &schema);
  // Index 0 is "etc", the first table of the schema and the one given rows above; a change in
  // schema order would break this pairing.
  const auto& etc = *tables[0];
  ASSERT_EQ(etc.rowCount(), 2);
  EXPECT_EQ(etc.RowIdAt(1), tablestore::RowIdFor(schema[0].id, 1));
  EXPECT_NE(etc.RowIdAt(0), etc.RowIdAt(1));
}

TEST(ContentPipelineTest, TheBuildsAssetOpensAgainstTheGamesTables) {
  // Checked first so that an absent asset is reported as such and not as a failure to open.
  ASSERT_TRUE(std::filesystem::exists(tables::BuiltAssetPath()))
      << "the build makes the asset before the tables library";
  EXPECT_NO_THROW(tables::OpenContent(tables::BuiltAssetPath()));
}

}  // namespace
