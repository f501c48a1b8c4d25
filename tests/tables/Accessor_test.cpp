/*
 * Tests the typed row classes D_drop, D_exp and D_monster against a small asset built from text
 * rows. SetUp fills the fixture and opens it as the current content, so each test begins with a
 * fresh load, and some open a newly built asset again midway. The tests read through the classes'
 * static calls: the cached column and table objects, and ForEachEntity with an optional filter and
 * sort.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "platform/tables/Repository.h"
#include "tables/Accessors.h"
#include "tables/Content.h"
#include "tests/support/FixtureAsset.h"

namespace {

using tables::D_drop;
using tables::D_exp;
using tables::D_monster;

class AccessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The columns are id, item number, min, max and rate. Two rows share id 100, which the filter
    // and equal-key sort tests need, and the max column holds both ends of the int32 range.
    fixture_.Rows("drop",
                  "100,3000000,1,5,33.3\n"
                  "100,2010000,1,1,0.125\n"
                  "101,3000001,-7,2147483647,100\n"
                  "102,2020000,0,-2147483648,1e-7\n");
    fixture_.Rows("monster", "100,1,10,50,5,3,1.75,0\n");
    tables::OpenContent(fixture_.Build());
  }

  // The item numbers differ in all four rows, so the returned list shows both which rows were
  // visited and in what order. The default arguments mean no filter and stored order.
  std::vector<int32_t> VisitedIds(D_drop::Filter filter = {}, D_drop::Sort sort = {}) {
    std::vector<int32_t> ids;
    D_drop::ForEachEntity([&](const D_drop& row) { ids.push_back(row.f_itemNum()); }, filter, sort);
    return ids;
  }

  testing_support::FixtureAsset fixture_;
};

TEST_F(AccessorTest, ColumnAndTableObjectsAreCachedUntilTheStoreDiscardsThem) {
  auto& rate = D_drop::_f_rate();
  // A copy of the pointer, kept so that the old column can still be asked for its deleted mark
  // after the reload.
  auto first = rate;
  EXPECT_EQ(D_drop::_f_rate().get(), first.get()) << "a second read is served from the cache";
  auto table = D_drop::MetaDefault();
  EXPECT_EQ(D_drop::MetaDefault().get(), table.get());

  tables::OpenContent(fixture_.Build());  // a reload discards every table and column
  EXPECT_TRUE(first->deleted());
  EXPECT_TRUE(table->deleted());
  auto again = D_drop::_f_rate();
  EXPECT_NE(again.get(), first.get()) << "after the deleted mark the column is looked up again";
  EXPECT_FALSE(again->deleted());
  EXPECT_NE(D_drop::MetaDefault().get(), table.get());
  EXPECT_FALSE(D_drop::MetaDefault()->deleted());
}

TEST_F(AccessorTest, VisitWithoutFilterOrSortGoesThroughEveryRowInStoredOrder) {
  std::vector<int32_t> indices;
  std::vector<int32_t> items;
  D_drop::ForEachEntity([&](const D_drop& row) {
    indices.push_back(row.rowIndex());
    items.push_back(row.f_itemNum());
    EXPECT_EQ(typeid(row), typeid(D_drop)) << "the store makes rows through the table's factory";
    EXPECT_EQ(row.rowId(), tablestore::RowIdFor(D_drop::kTableId, row.rowIndex()));
  });
  EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(items, (std::vector<int32_t>{3000000, 2010000, 3000001, 2020000}));
}

TEST_F(AccessorTest, VisitOfAnEmptyTableNeverCallsTheAction) {
  int calls = 0;
  // The fixture gives this table no rows. The second visit adds a filter and a sort, so that path
  // has to cope with an empty table as well.
  D_exp::ForEachEntity([&](const D_exp&) { ++calls; });
  D_exp::ForEachEntity([&](const D_exp&) { ++calls; }, [](const D_exp&) { return true; },
                       [](const D_exp&, const D_exp&) { return 0; });
  EXPECT_EQ(calls, 0);
}

TEST_F(AccessorTest, FilterAndSortChooseAndOrderTheRows) {
  auto onlyMonster100 = [](const D_drop& row) { return row.f_id() == 100; };
  auto byItemNum = [](const D_drop& a, const D_drop& b) {
    return a.f_itemNum() < b.f_itemNum() ? -1 : a.f_itemNum() > b.f_itemNum() ? 1 : 0;
  };
  // Swapping the operands makes the order descending: for ids 102 and 100 the result is 100 - 102
  // = -2, so 102 comes first. The subtraction cannot overflow with ids this small.
  auto byMonsterDescending = [](const D_drop& a, const D_drop& b) { return b.f_id() - a.f_id(); };
  auto allEqual = [](const D_drop&, const D_drop&) { return 0; };

  EXPECT_EQ(VisitedIds(onlyMonster100), (std::vector<int32_t>{3000000, 2010000}));
  EXPECT_EQ(VisitedIds({}, byItemNum), (std::vector<int32_t>{2010000, 2020000, 3000000, 3000001}));
  EXPECT_EQ(VisitedIds(onlyMonster100, byItemNum), (std::vector<int32_t>{2010000, 3000000}));
  // Ids 102 and 101 come first, then the two rows of id 100 with 3000000 before 2010000, as
  // stored.
  EXPECT_EQ(VisitedIds({}, byMonsterDescending),
            (std::vector<int32_t>{2020000, 3000001, 3000000, 2010000}))
      << "rows that compare equal keep their stored order";
  EXPECT_EQ(VisitedIds({}, allEqual), (std::vector<int32_t>{3000000, 2010000, 3000001, 2020000}));
}

TEST_F(AccessorTest, FloatColumnsReturnTheStoredFloatAndIntColumnsTheStoredInteger) {
  std::vector<float> rates;
  std::vector<int32_t> mins;
  std::vector<int32_t> maxes;
  D_drop::ForEachEntity([&](const D_drop& row) {
    rates.push_back(row.f_rate());
    mins.push_back(row.f_min());
    maxes.push_back(row.f_max());
  });
  // Exact equality is intended: each literal is the float nearest to its decimal text, so a stored
  // value that is off by one bit fails.
  EXPECT_EQ(rates, (std::vector<float>{33.3f, 0.125f, 100.0f, 1e-7f})) << "no rounding";
  EXPECT_EQ(mins, (std::vector<int32_t>{1, 1, -7, 0}));
  EXPECT_EQ(maxes, (std::vector<int32_t>{5, 1, 2147483647, -2147483648}));
  D_monster::ForEachEntity([](const D_monster& row) { EXPECT_EQ(row.f_speed(), 1.75f); });
}

TEST_F(AccessorTest, VisitIsSafeWhenTheStoreReloadsDuringIt) {
  // Built before the visit, so that inside the callback only the reload itself happens.
  const auto replacement = fixture_.Build();
  int calls = 0;
  D_drop::ForEachEntity([&](const D_drop& row) {
    // The counter is 0 only in the first call, so the remaining three rows are visited after the
    // store has changed.
    if (calls++ == 0) tables::OpenContent(replacement);
    EXPECT_GE(row.rowIndex(), 0);
  });
  EXPECT_EQ(calls, 4) << "the visit finishes on the table it started with";
}

}  // namespace
