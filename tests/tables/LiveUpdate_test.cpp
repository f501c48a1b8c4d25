/*
 * Loads a second asset over the open one and checks what readers see before and after. Each test
 * starts with two exp rows open and a replacement of three rows prepared but not yet built. The
 * expected outcome hangs on engine::kDevelopmentBuild: with it the tables are swapped, without it
 * the call returns false and the old content stays.
 */
#include <gtest/gtest.h>

#include "platform/engine/DebugLog.h"
#include "platform/tables/StoreErrors.h"
#include "tables/Content.h"
#include "tables/CopyTable.h"
#include "tests/support/FixtureAsset.h"

namespace {

using tables::CopyTable;
using tables::ExpTable;

class LiveUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_.Rows("exp", "1,10\n2,20\n");
    replacement_.Rows("exp", "1,15\n2,25\n3,35\n");
    tables::OpenContent(original_.Build());
  }
  testing_support::FixtureAsset original_;
  testing_support::FixtureAsset replacement_;
};

TEST_F(LiveUpdateTest, ReplacementAssetIsInPlaceBeforeTheNextCopy) {
  auto before = CopyTable<ExpTable>();
  // Held across the reload, because its deleted() flag tells whether the old table was retired.
  const auto oldTable = tables::D_exp::MetaDefault();
  const bool reloaded = tables::LoadLiveUpdate(replacement_.Build());
  auto after = CopyTable<ExpTable>();
  if constexpr (engine::kDevelopmentBuild) {
    EXPECT_TRUE(reloaded);
    EXPECT_TRUE(oldTable->deleted());
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].exp, 15);
    EXPECT_EQ(before[0].exp, 10) << "a list copied before keeps its rows";
  } else {
    EXPECT_FALSE(reloaded) << "release builds have no live update";
    EXPECT_FALSE(oldTable->deleted());
    EXPECT_EQ(after[0].exp, 10);
  }
}

TEST_F(LiveUpdateTest, BadOrMissingReplacementStopsWithAMessageAndKeepsTheContent) {
  if constexpr (!engine::kDevelopmentBuild) GTEST_SKIP() << "development builds only";
  const auto bad = replacement_.folder() / "missing.db";
  EXPECT_THROW(tables::LoadLiveUpdate(bad), tablestore::AssetError);
  // An empty path must fail like a missing file, and neither attempt may disturb the two original
  // rows.
  EXPECT_THROW(tables::LoadLiveUpdate(""), tablestore::AssetError);
  auto rows = CopyTable<ExpTable>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].exp, 20);
}

}  // namespace
