/*
 * Checks which error broken or mismatched content raises, what its message names, and that the
 * content already open survives. The assets start from WithDrops and are altered as TableData
 * before writing, or as files on disk afterwards. They then go in by one of two ways:
 * LoadUnchecked hands them straight to the repository, so a disagreement surfaces at an accessor
 * call, while OpenContent refuses them as a whole. The repository is shared between tests, so each
 * one loads its own content first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/sqlite/Connection.h"
#include "platform/tables/Repository.h"
#include "platform/tables/StoreErrors.h"
#include "tables/Accessors.h"
#include "tables/Content.h"
#include "tests/support/FixtureAsset.h"

namespace {

using tables::D_drop;
using tablestore::AssetError;
using tablestore::ColumnKind;
using tablestore::InvalidCastError;
using tablestore::NotFoundError;
using tablestore::TableData;
using testing_support::EmptyTables;
using testing_support::TableNamed;

// Rows are given for drop alone, with cells in the order id, itemNum, min, max, rate. Later tests
// count on there being two rows, on min being 1 in both and on rate being column 4.
std::vector<TableData> WithDrops() {
  auto tables = EmptyTables();
  TableNamed(tables, "drop").rows = {{100, 3000000, 1, 5, 50.0f}, {101, 2010000, 1, 1, 2.5f}};
  return tables;
}

// Takes the cell out of each row along with the column, so the table stays consistent in itself
// and disagrees with the game's schema alone. A name that is not there changes nothing.
void RemoveColumn(TableData& table, const std::string& name) {
  auto& columns = table.spec.columns;
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].name != name) continue;
    columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(c));
    for (auto& row : table.rows) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
    // Later columns have moved down by one, so the loop must not carry on with the old index.
    return;
  }
}

// Changes the declared kind and the cells together; the table then agrees with itself, and the one
// mismatch left is with the float the game expects.
void MakeRateAnInt(std::vector<TableData>& tables) {
  auto& drop = TableNamed(tables, "drop");
  drop.spec.columns[4].kind = ColumnKind::Int;
  for (auto& row : drop.rows) row[4] = 7;
}

// A message that names what it has to and shows it when it does not.
void ExpectMessage(const std::function<void()>& action, const std::vector<std::string>& parts) {
  // Catches StoreError and its subclasses without telling them apart, so tests that care about the
  // exact type check it separately. Any other exception leaves this function and fails the test.
  try {
    action();
    ADD_FAILURE() << "no error";
  } catch (const tablestore::StoreError& e) {
    for (const auto& part : parts)
      EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
          << "'" << e.what() << "' lacks '" << part << "'";
  }
}

// An asset loaded without the schema check, as the accessors meet it when the ids and
// the asset disagree.
class UncheckedAssetTest : public ::testing::Test {
 protected:
  void LoadUnchecked(const std::vector<TableData>& tables) {
    // Comes before the load, so that the unchecked tables replace the opened content and are the
    // ones the accessors meet.
    tables::EnsureContentOpen();
    tablestore::Repository::Main().Load(fixture_.Write(tables));
  }
  testing_support::FixtureAsset fixture_;
};

TEST_F(UncheckedAssetTest, MissingColumnIsNotFoundAtItsFirstRead) {
  auto tables = WithDrops();
  RemoveColumn(TableNamed(tables, "drop"), "rate");
  LoadUnchecked(tables);
  EXPECT_THROW(D_drop::_f_rate(), NotFoundError);
  ExpectMessage([] { D_drop::_f_rate(); }, {"table 'drop'", "column 'rate'"});
  // The error is raised inside the callback and has to pass through ForEachEntity to the caller.
  EXPECT_THROW(D_drop::ForEachEntity([](const D_drop& row) { (void)row.f_rate(); }), NotFoundError);
  int rows = 0;
  // min is 1 in both rows, so a sum of 2 shows that both were visited.
  D_drop::ForEachEntity([&](const D_drop& row) { rows += row.f_min(); });
  EXPECT_EQ(rows, 2) << "the other columns still read";
}

TEST_F(UncheckedAssetTest, ColumnOfTheWrongKindIsAnInvalidCast) {
  auto tables = WithDrops();
  MakeRateAnInt(tables);
  LoadUnchecked(tables);
  EXPECT_THROW(D_drop::_f_rate(), InvalidCastError);
  ExpectMessage([] { D_drop::_f_rate(); }, {"table 'drop'", "column 'rate'", "int values"});
}

TEST_F(UncheckedAssetTest, MissingTableIsAnErrorNamingIt) {
  auto tables = WithDrops();
  std::erase_if(tables, [](const TableData& t) { return t.spec.name == "drop"; });
  LoadUnchecked(tables);
  EXPECT_THROW(D_drop::MetaDefault(), NotFoundError);
  ExpectMessage([] { D_drop::ForEachEntity([](const D_drop&) {}); }, {"table 'drop'", "missing"});
  ExpectMessage([] { D_drop::_f_id(); }, {"table 'drop'"});
}

TEST_F(UncheckedAssetTest, IdOfSomethingOtherThanARowTableIsAnInvalidCast) {
  LoadUnchecked(WithDrops());
  // This id exists but belongs to a column, which is an invalid cast; the id {1, 2} below belongs
  // to nothing and yields null instead of an error.
  const auto columnId = D_drop::_f_rate()->id();
  EXPECT_THROW(tablestore::Repository::Main().FindTable(columnId), InvalidCastError);
  EXPECT_EQ(tablestore::Repository::Main().FindTable({1, 2}), nullptr);
}

TEST_F(UncheckedAssetTest, RowOfAnotherClassIsAnInvalidCast) {
  LoadUnchecked(WithDrops());
  auto& repository = tablestore::Repository::Main();
  // Rows made by this factory are not D_drop objects, so the iteration has to refuse them.
  repository.RegisterFactory(D_drop::kTableId, std::make_shared<tablestore::PlainRowFactory>());
  EXPECT_THROW(D_drop::ForEachEntity([](const D_drop&) {}), InvalidCastError);
  // Puts the accessors' factory back, since the repository outlives this test. The shared_ptr is
  // built with an empty owner: it points at the static factory and will not try to delete it.
  repository.RegisterFactory(D_drop::kTableId,
                             std::shared_ptr<const tablestore::RowFactory>(
                                 std::shared_ptr<void>(), &tables::AccessorBase::_factory6_PFS));
  int rows = 0;
  D_drop::ForEachEntity([&](const D_drop&) { ++rows; });
  EXPECT_EQ(rows, 2);
}

// change edits a fresh copy of the WithDrops tables. message lists the parts peculiar to the case;
// the test adds the path and the general sentence itself.
struct MismatchCase {
  const char* what;
  std::function<void(std::vector<TableData>&)> change;
  std::vector<std::string> message;
};

std::vector<MismatchCase> Mismatches() {
  return {
      {"missing table",
       [](auto& t) { std::erase_if(t, [](const TableData& d) { return d.spec.name == "drop"; }); },
       {"table 'drop' is missing"}},
      {"unknown table",
       [](auto& t) {
         t.push_back({{"bonus", {9, 9}, {{"id", {9, 10}, ColumnKind::Int}}, {}}, {}});
       },
       {"table 'bonus' is not a table the game knows"}},
      {"missing column",
       [](auto& t) { RemoveColumn(TableNamed(t, "drop"), "rate"); },
       {"table 'drop' column 'rate' is missing"}},
      {"unknown column",
       [](auto& t) {
         auto& drop = TableNamed(t, "drop");
         drop.spec.columns.push_back({"bonus", {9, 11}, ColumnKind::Int});
         // Each row gets a cell for the new column, which keeps the rows as wide as the column
         // list.
         for (auto& row : drop.rows) row.push_back(1);
       },
       {"table 'drop' column 'bonus' is not a column the game knows"}},
      {"column of another kind",
       MakeRateAnInt,
       {"table 'drop' column 'rate'", "expects float values, the asset has int values"}},
      {"column id",
       [](auto& t) {
         // Name, kind and position stay right, so the id is the one thing left to complain about.
         TableNamed(t, "drop").spec.columns[4].id = {1, 1};
       },
       {"table 'drop' column 'rate'", "column id"}},
      {"table id",
       [](auto& t) {
         TableNamed(t, "drop").spec.id = {1, 1};
       },
       {"table 'drop'", "table id"}},
      {"column order",
       [](auto& t) {
         auto& drop = TableNamed(t, "drop");
         // Swaps min and max at indices 2 and 3. The message counts from 1, so min is expected as
         // column 3 and found as column 4.
         std::swap(drop.spec.columns[2], drop.spec.columns[3]);
       },
       {"table 'drop' column 'min'", "expects it as column 3", "as column 4"}},
  };
}

TEST(MismatchedAssetTest, OpeningStopsWithOneMessageAndKeepsTheContentHeldBefore) {
  testing_support::FixtureAsset fixture;
  tables::OpenContent(fixture.Write(WithDrops()));
  const auto heldTable = D_drop::MetaDefault();
  for (const auto& c : Mismatches()) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, because change works in place and the alterations would otherwise
    // pile up.
    auto tables = WithDrops();
    c.change(tables);
    const auto path = fixture.Write(tables);
    std::vector<std::string> parts = c.message;
    parts.push_back(path.string());
    parts.push_back("does not match the game's tables");
    ExpectMessage([&] { tables::OpenContent(path); }, parts);
    EXPECT_FALSE(heldTable->deleted());
    // Compares addresses: the very same table object must still be in use, not an equal one loaded
    // again.
    EXPECT_EQ(D_drop::MetaDefault().get(), heldTable.get());
  }
}

// damage gets the path of an asset already written in good order and spoils it on disk.
struct BrokenFileCase {
  const char* what;
  std::function<void(const std::filesystem::path&)> damage;
  std::vector<std::string> message;
};

// Open::Create lets this start a new database when the file has been removed. The connection ends
// with the function, before the asset is opened.
void Sql(const std::filesystem::path& path, const char* sql) {
  sqlite::Connection db(path, sqlite::Open::Create, sqlite::Threads::One);
  db.Execute(sql);
}

std::vector<BrokenFileCase> BrokenFiles() {
  // Rows are numbered from 0 in the messages, so row_index = 1 is the second of the two rows.
  // Deleting it leaves one row while the table's entry still says 2; moving it to 5 keeps the
  // count right but leaves a gap where 1 should be.
  return {
      {"missing file", [](const auto& p) { std::filesystem::remove(p); }, {"does not exist"}},
      {"not SQLite",
       [](const auto& p) { std::ofstream(p, std::ios::trunc) << "id,price\n1,2\n"; },
       {"content asset"}},
      {"SQLite without the catalog",
       [](const auto& p) {
         // Removed first, so the statement creates a fresh database instead of adding a table to a
         // good asset.
         std::filesystem::remove(p);
         Sql(p, "CREATE TABLE other(x)");
       },
       {"not a content asset"}},
      {"text in an int column",
       [](const auto& p) { Sql(p, "UPDATE \"drop\" SET \"min\" = 'abc'"); },
       {"table 'drop' row 0 column 'min'", "not a 32-bit integer"}},
      {"int beyond 32 bits",
       [](const auto& p) {
         // 3000000000 is above 2147483647 but fits SQLite's 64-bit integers, so the file stores it
         // and the reader has to refuse it.
         Sql(p, "UPDATE \"drop\" SET \"max\" = 3000000000 WHERE row_index = 1");
       },
       {"table 'drop' row 1 column 'max'", "not a 32-bit integer"}},
      {"text in a float column",
       [](const auto& p) { Sql(p, "UPDATE \"drop\" SET rate = 'x'"); },
       {"table 'drop' row 0 column 'rate'", "not a 32-bit float"}},
      {"row missing",
       [](const auto& p) { Sql(p, "DELETE FROM \"drop\" WHERE row_index = 1"); },
       {"table 'drop' has 1 rows, its entry says 2"}},
      {"gap in the row indices",
       [](const auto& p) { Sql(p, "UPDATE \"drop\" SET row_index = 5 WHERE row_index = 1"); },
       {"table 'drop' row 1", "row indices"}},
      {"rows of a table gone",
       [](const auto& p) { Sql(p, "DROP TABLE \"drop\""); },
       {"table 'drop'", "cannot read its rows"}},
  };
}

TEST(BrokenAssetTest, DamagedFileStopsTheOpenWithAMessageAndKeepsTheContentHeldBefore) {
  testing_support::FixtureAsset fixture;
  tables::OpenContent(fixture.Write(WithDrops()));
  const auto heldTable = D_drop::MetaDefault();
  for (const auto& c : BrokenFiles()) {
    SCOPED_TRACE(c.what);
    // A new good file for each case, since the damage is done on disk.
    const auto path = fixture.Write(WithDrops());
    c.damage(path);
    // Opened twice on purpose: this line checks the exact error type, the next one the message.
    EXPECT_THROW(tables::OpenContent(path), AssetError);
    ExpectMessage([&] { tables::OpenContent(path); }, c.message);
    // The table opened before the loop must stay live after each failed open.
    EXPECT_FALSE(heldTable->deleted());
  }
}

}  // namespace
