/*
 * Checks that table rows travel from an asset into the right fields of their C++ records.
 * AllTables is a list of tables, columns and member pointers; one test compares it with
 * ContentSchema, another turns it into CSV rows, opens the built asset and lets each case compare
 * CopyTable's records with the formulas that made the rows. The remaining tests cover record
 * constructors, empty tables, search order and the lifetime of row references. CopyTable reads
 * whatever content was opened last, so a test has to call OpenContent on its own fixture before it
 * copies.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tables/Content.h"
#include "tables/ContentSchema.h"
#include "tables/CopyTable.h"
#include "tests/support/FixtureAsset.h"
#include "tests/support/MonsterRow.h"

namespace {

using namespace tables;

// The value a fixture row holds in a column: distinct for every column and row.
int32_t IntValue(size_t column, size_t row) {
  // Column 0 gives 1001 and 1002 for the first two rows, column 1 gives 2001 and 2002. Values stay
  // distinct up to 999 rows, and a swapped column or row shows up as a wrong number that tells
  // where it came from.
  return static_cast<int32_t>(1000 * (column + 1) + row + 1);
}
// The added half makes the text a fraction, which an int column refuses. Values of this size
// ending in .5 are exact in a float, so they survive the trip through text and can be compared
// without a tolerance.
float FloatValue(size_t column, size_t row) {
  return static_cast<float>(IntValue(column, row)) + 0.5f;
}

// Pairs a column name with a pointer to the record member it must fill. The member's declared type
// picks the variant alternative, so the expected kind of the column follows from the record and is
// not written out a second time.
template <class Record>
struct ColumnField {
  const char* column;
  std::variant<int32_t Record::*, float Record::*> field;
};

// One table as an owner sees it: its columns in order, each with the record field it
// must land in.
struct TableCase {
  std::string table;
  std::vector<std::string> columns;
  // Parallel to columns: entry i tells whether columns[i] is a float.
  std::vector<bool> isFloat;
  // Hides the record type, which lets cases for different records share one vector. It receives
  // the case as an argument because the case may be copied or moved after the closure was made,
  // and a captured reference to it would then dangle.
  std::function<void(const TableCase&)> checkCopy;
};

// Splits the typed column list in two: plain names and float flags, which the schema test and
// FixtureRows can use without knowing Record, and a closure that keeps the member pointers.
template <class Record>
TableCase Case(const char* table, std::vector<ColumnField<Record>> columns) {
  // Sets the name and leaves the rest empty; the loop below then fills both vectors in step, which
  // keeps their indices aligned.
  TableCase c{table, {}, {}, {}};
  for (auto& column : columns) {
    c.columns.push_back(column.column);
    c.isFloat.push_back(std::holds_alternative<float Record::*>(column.field));
  }
  // Captures the list by value, since the closure outlives this call. The names inside are
  // pointers to string literals, so copying them is enough.
  c.checkCopy = [columns](const TableCase& self) {
    RowList<Record> list = CopyTable<Record>();
    // FixtureRows writes exactly two rows, and the two numbers must change together. A failure
    // here returns from this closure alone, so the calling test still goes on to the next table.
    ASSERT_EQ(list.size(), 2u) << self.table;
    for (size_t r = 0; r < list.size(); ++r) {
      for (size_t col = 0; col < columns.size(); ++col) {
        const auto& field = columns[col].field;
        // get_if yields null for an int member, which leaves int32_t as the one alternative for
        // the else branch. f points to a member pointer and is therefore dereferenced twice: once
        // to get the member pointer, once to apply it to the row.
        if (auto* f = std::get_if<float Record::*>(&field))
          EXPECT_EQ(list[r].*(*f), FloatValue(col, r)) << self.table << "." << columns[col].column;
        else
          EXPECT_EQ(list[r].*std::get<int32_t Record::*>(field), IntValue(col, r))
              << self.table << "." << columns[col].column << " row " << r;
      }
    }
  };
  return c;
}

// Produces CSV lines without a header. For "drop" the first line is
// 1001,2001,3001,4001,5001.500000 and the second begins with 1002, so the tables that refuse
// repeated keys accept both rows.
std::string FixtureRows(const TableCase& c) {
  std::string rows;
  for (size_t r = 0; r < 2; ++r) {
    for (size_t col = 0; col < c.columns.size(); ++col) {
      if (col) rows += ",";
      rows +=
          c.isFloat[col] ? std::to_string(FloatValue(col, r)) : std::to_string(IntValue(col, r));
    }
    rows += "\n";
  }
  return rows;
}

// Written out by hand from the game's table list, so that the generated code is
// checked against it rather than against itself.
std::vector<TableCase> AllTables() {
  using E = EquipmentTable;
  using T = TranscendenceTable;
  using C = CraftTable;
  // Order matters at both levels: case t is compared with schema[t], and column c with the
  // schema's column c. A table or column added to the game needs an entry at the same position
  // here and new totals in the schema test. Column and field names may differ, as with tier0Exp
  // and tier0_exp; the pair written here is what ties them together.
  return {
      Case<EtcTable>("etc", {{"id", &EtcTable::id}, {"price", &EtcTable::price}}),
      Case<UpgradeTable>("upgrade", {{"id", &UpgradeTable::id},
                                     {"rate", &UpgradeTable::rate},
                                     {"enchantCount", &UpgradeTable::enchantCount},
                                     {"price", &UpgradeTable::price}}),
      Case<MonsterTable>("monster", {{"id", &MonsterTable::id},
                                     {"lv", &MonsterTable::lv},
                                     {"attack", &MonsterTable::attack},
                                     {"hp", &MonsterTable::hp},
                                     {"hitRate", &MonsterTable::hitRate},
                                     {"exp", &MonsterTable::exp},
                                     {"speed", &MonsterTable::speed},
                                     {"type", &MonsterTable::type}}),
      Case<E>("equipment", {{"id", &E::id},
                            {"tier", &E::tier},
                            {"premium", &E::premium},
                            {"up", &E::up},
                            {"attack", &E::attack},
                            {"defense", &E::defense},
                            {"hitRate", &E::hitRate},
                            {"hp", &E::hp},
                            {"mp", &E::mp},
                            {"critRate", &E::critRate},
                            {"critDamage", &E::critDamage},
                            {"speed", &E::speed},
                            {"jump", &E::jump},
                            {"evasion", &E::evasion},
                            {"damage", &E::damage},
                            {"exp", &E::exp},
                            {"drop", &E::drop},
                            {"price", &E::price}}),
      Case<ConsumeTable>("consume", {{"id", &ConsumeTable::id},
                                     {"amount", &ConsumeTable::amount},
                                     {"price", &ConsumeTable::price}}),
      Case<CostumeTable>("costume", {{"id", &CostumeTable::id},
                                     {"critRate", &CostumeTable::critRate},
                                     {"critDamage", &CostumeTable::critDamage},
                                     {"exp", &CostumeTable::exp},
                                     {"drop", &CostumeTable::drop},
                                     {"normalDamage", &CostumeTable::normalDamage},
                                     {"bossDamage", &CostumeTable::bossDamage}}),
      Case<DropTable>("drop", {{"id", &DropTable::id},
                               {"itemNum", &DropTable::itemNum},
                               {"min", &DropTable::min},
                               {"max", &DropTable::max},
                               {"rate", &DropTable::rate}}),
      Case<DailyTable>("daily", {{"day", &DailyTable::day},
                                 {"item", &DailyTable::item},
                                 {"quantity", &DailyTable::quantity}}),
      Case<EnchantTable>("enchant", {{"id", &EnchantTable::id},
                                     {"success", &EnchantTable::success},
                                     {"maintain", &EnchantTable::maintain},
                                     {"degrade", &EnchantTable::degrade},
                                     {"enchantCount", &EnchantTable::enchantCount},
                                     {"advanceCount", &EnchantTable::advanceCount},
                                     {"price", &EnchantTable::price}}),
      Case<PetTable>("pet", {{"level", &PetTable::level},
                             {"exp", &PetTable::exp},
                             {"evolution", &PetTable::evolution},
                             {"price", &PetTable::price}}),
      Case<ExpTable>("exp", {{"level", &ExpTable::level}, {"exp", &ExpTable::exp}}),
      Case<QuestTable>("quest", {{"id", &QuestTable::id},
                                 {"require", &QuestTable::require},
                                 {"item", &QuestTable::item},
                                 {"quantity", &QuestTable::quantity}}),
      Case<ShopTable>("shop", {{"shopId", &ShopTable::shopId},
                               {"item", &ShopTable::item},
                               {"priceId", &ShopTable::priceId},
                               {"price", &ShopTable::price},
                               {"quantity", &ShopTable::quantity},
                               {"limit", &ShopTable::limit}}),
      Case<SkillEnchantTable>("skillenchant", {{"level", &SkillEnchantTable::level},
                                               {"exp", &SkillEnchantTable::exp},
                                               {"price", &SkillEnchantTable::price}}),
      Case<AchievementTable>("achievement", {{"id", &AchievementTable::id},
                                             {"level", &AchievementTable::level},
                                             {"require", &AchievementTable::require},
                                             {"item", &AchievementTable::item},
                                             {"quantity", &AchievementTable::quantity}}),
      Case<PlaytimeTable>("playtime", {{"id", &PlaytimeTable::id},
                                       {"require", &PlaytimeTable::require},
                                       {"item", &PlaytimeTable::item},
                                       {"quantity", &PlaytimeTable::quantity}}),
      Case<T>("transcendence", {{"level", &T::level},
                                {"tier0Exp", &T::tier0_exp},
                                {"tier1Exp", &T::tier1_exp},
                                {"tier2Exp", &T::tier2_exp},
                                {"tier3Exp", &T::tier3_exp},
                                {"tier4Exp", &T::tier4_exp},
                                {"tier5Exp", &T::tier5_exp},
                                {"tier0Cost", &T::tier0_cost},
                                {"tier1Cost", &T::tier1_cost},
                                {"tier2Cost", &T::tier2_cost},
                                {"tier3Cost", &T::tier3_cost},
                                {"tier4Cost", &T::tier4_cost},
                                {"tier5Cost", &T::tier5_cost}}),
      Case<PackageTable>("package", {{"id", &PackageTable::id},
                                     {"item", &PackageTable::item},
                                     {"quantity", &PackageTable::quantity}}),
      Case<C>("craft", {{"craftItem", &C::craftItem},
                        {"craftQuantity", &C::craftQuantity},
                        {"item_1", &C::item_1},
                        {"quantity_1", &C::quantity_1},
                        {"item_2", &C::item_2},
                        {"quantity_2", &C::quantity_2},
                        {"item_3", &C::item_3},
                        {"quantity_3", &C::quantity_3},
                        {"item_4", &C::item_4},
                        {"quantity_4", &C::quantity_4},
                        {"item_5", &C::item_5},
                        {"quantity_5", &C::quantity_5},
                        {"item_6", &C::item_6},
                        {"quantity_6", &C::quantity_6}}),
      Case<SkillTable>("skill", {{"id", &SkillTable::id},
                                 {"getLv", &SkillTable::getLv},
                                 {"mp", &SkillTable::mp},
                                 {"mpUp", &SkillTable::mpUp},
                                 {"damage", &SkillTable::damage},
                                 {"damageUp", &SkillTable::damageUp},
                                 {"mobCount", &SkillTable::mobCount},
                                 {"attackCount", &SkillTable::attackCount},
                                 {"cooltime", &SkillTable::cooltime}}),
      Case<ExtractTable>("extract", {{"tier", &ExtractTable::tier},
                                     {"quantity", &ExtractTable::quantity},
                                     {"cost", &ExtractTable::cost}}),
      Case<Story_MainTable>("storymain", {{"id", &Story_MainTable::id},
                                          {"map", &Story_MainTable::map},
                                          {"need", &Story_MainTable::need},
                                          {"require", &Story_MainTable::require},
                                          {"item", &Story_MainTable::item},
                                          {"quantity", &Story_MainTable::quantity},
                                          {"character", &Story_MainTable::character}}),
      Case<SlotTable>("slot", {{"slotBase", &SlotTable::slotBase},
                               {"slotExpand", &SlotTable::slotExpand},
                               {"slotCost", &SlotTable::slotCost}}),
      Case<EventDropTable>("eventDrop", {{"eventId", &EventDropTable::eventId},
                                         {"itemId", &EventDropTable::itemId},
                                         {"min", &EventDropTable::min},
                                         {"max", &EventDropTable::max},
                                         {"rate", &EventDropTable::rate}}),
      Case<EventItemTable>("eventItem", {{"eventItemId", &EventItemTable::eventItemId},
                                         {"itemId", &EventItemTable::itemId},
                                         {"min", &EventItemTable::min},
                                         {"max", &EventItemTable::max},
                                         {"rate", &EventItemTable::rate}}),
      Case<MapTable>("map", {{"id", &MapTable::id}, {"monster", &MapTable::monster}}),
      Case<GuideTable>("guide", {{"id", &GuideTable::id},
                                 {"require", &GuideTable::require},
                                 {"item", &GuideTable::item},
                                 {"quantity", &GuideTable::quantity}}),
  };
}

// Needs no asset: it compares the hand-written list with the schema alone, by position.
TEST(CopyTableTest, SchemaHasTheGamesTablesColumnsAndKinds) {
  const auto cases = AllTables();
  const auto schema = ContentSchema();
  // Must stop the test on a mismatch, because the loop below uses one index for both lists. The
  // column count is asserted for the same reason.
  ASSERT_EQ(schema.size(), cases.size());
  size_t columns = 0;
  size_t floats = 0;
  for (size_t t = 0; t < cases.size(); ++t) {
    SCOPED_TRACE(cases[t].table);
    EXPECT_EQ(schema[t].name, cases[t].table) << "factory order";
    ASSERT_EQ(schema[t].columns.size(), cases[t].columns.size());
    for (size_t c = 0; c < cases[t].columns.size(); ++c) {
      EXPECT_EQ(schema[t].columns[c].name, cases[t].columns[c]);
      // Both sides are reduced to "is it a float", so a kind other than Float has to match a false
      // flag.
      EXPECT_EQ(schema[t].columns[c].kind == tablestore::ColumnKind::Float, cases[t].isFloat[c])
          << cases[t].columns[c];
      // The flag counts as 0 or 1, so this adds up the float columns.
      floats += cases[t].isFloat[c];
    }
    columns += cases[t].columns.size();
  }
  // The totals are taken over the list, etc adding 2 columns, upgrade 4 and so on. They catch what
  // the pairwise comparison cannot see: a column dropped from the schema and from the list alike.
  EXPECT_EQ(columns, 153u);
  EXPECT_EQ(floats, 5u);
}

TEST(CopyTableTest, EveryOwnersCopyPutsEveryColumnIntoItsField) {
  const auto cases = AllTables();
  testing_support::FixtureAsset fixture;
  // Rows for all tables are set before the single Build below, so one asset serves every check and
  // the checks do not depend on each other.
  for (const auto& c : cases) fixture.Rows(c.table, FixtureRows(c));
  OpenContent(fixture.Build());
  for (const auto& c : cases) c.checkCopy(c);
}

TEST(CopyTableTest, RecordsThatDeclareFieldsOutOfColumnOrderStillTakeColumnOrder) {
  // States the premise of the test at compile time: in the record type comes before speed, while
  // the stored columns run speed, then type. If someone reorders the record, the build stops here
  // instead of the test losing its point.
  static_assert(offsetof(MonsterTable, type) < offsetof(MonsterTable, speed),
                "the monster record declares the float speed last");
  static_assert(offsetof(MonsterTable, exp) < offsetof(MonsterTable, type));
  // The arguments follow the columns id, lv, attack, hp, hitRate, exp, speed, type. So 6 must
  // reach exp, 7.5 speed and 8 type, even though speed lies behind type in memory.
  const MonsterTable monster(1, 2, 3, 4, 5, 6, 7.5f, 8);
  EXPECT_EQ(monster.exp, 6);
  EXPECT_EQ(monster.speed, 7.5f);
  EXPECT_EQ(monster.type, 8);
  // One level, then six exp values 10 to 15, then six costs 20 to 25. The jump from 15 to 20 makes
  // an argument that slipped into the other group easy to spot.
  const TranscendenceTable t(1, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25);
  EXPECT_EQ(t.tier0_exp, 10);
  EXPECT_EQ(t.tier5_exp, 15);
  EXPECT_EQ(t.tier0_cost, 20);
  EXPECT_EQ(t.tier5_cost, 25);
}

// The fixture row's CSV line must follow the stored column order, not the record's.
TEST(CopyTableTest, AFixtureMonsterRowReadsBackAsItself) {
  // The second row overrides id, speed and type. The last two are the fields whose record order
  // differs from their column order, so mixing them up changes the row read back.
  const MonsterTable rows[] = {testing_support::MonsterRow(),
                               testing_support::MonsterRow({.id = 7, .speed = 1.5f, .type = 2})};
  testing_support::FixtureAsset fixture;
  // The helper's line is joined with its newline here, since an empty line between rows is an
  // error for the builder.
  fixture.Rows("monster", testing_support::MonsterCsvLine(rows[0]) + "\n" +
                              testing_support::MonsterCsvLine(rows[1]) + "\n");
  OpenContent(fixture.Build());
  const auto copied = CopyTable<MonsterTable>();
  ASSERT_EQ(copied.size(), 2u);
  // Compares whole records, so a value that went into the wrong column fails here without a check
  // for each field.
  EXPECT_EQ(copied[0], rows[0]);
  EXPECT_EQ(copied[1], rows[1]);
  EXPECT_EQ(copied[1].lv, 1) << "the columns not overridden keep the fixture's values";
}

TEST(CopyTableTest, EmptyTableGivesAnEmptyListAndSearchesFindNothing) {
  testing_support::FixtureAsset fixture;
  // No rows were given to the fixture, yet it still builds an asset that opens with its tables
  // empty.
  OpenContent(fixture.Build());
  auto list = CopyTable<QuestTable>();
  EXPECT_TRUE(list.empty());
  // The predicate accepts any row, so a null result can come from nothing but the lack of rows.
  EXPECT_EQ(list.Find([](const QuestTable&) { return true; }), nullptr);
  EXPECT_TRUE(list.FindAll([](const QuestTable&) { return true; }).empty());
}

TEST(CopyTableTest, SearchesFollowStoredOrder) {
  testing_support::FixtureAsset fixture;
  // The two rows with id 5 stand on either side of id 4, and their itemNum values 1 and 3 tell
  // them apart. The matches are thus not neighbours, and the second one is found only if the
  // search carries on past a row that does not match.
  fixture.Rows("drop", "5,1,1,1,10\n4,2,1,1,20\n5,3,1,1,30\n");
  OpenContent(fixture.Build());
  auto drops = CopyTable<DropTable>();
  auto first = drops.Find([](const DropTable& row) { return row.id == 5; });
  ASSERT_NE(first, nullptr);
  // Find has to return the earlier of the two matches, the one with itemNum 1.
  EXPECT_EQ(first->itemNum, 1);
  auto all = drops.FindAll([](const DropTable& row) { return row.id == 5; });
  ASSERT_EQ(all.size(), 2u);
  // FindAll returns references in stored order, so 1 comes before 3.
  EXPECT_EQ(all[0]->itemNum, 1);
  EXPECT_EQ(all[1]->itemNum, 3);
  EXPECT_EQ(all[1]->rate, 30.0f);
}

TEST(CopyTableTest, RowReferencesOutliveTheListTheyCameFrom) {
  testing_support::FixtureAsset fixture;
  fixture.Rows("shop", "1,2010000,0,100,1,0\n7,2020000,1,5,3,2\n");
  OpenContent(fixture.Build());
  RowList<ShopTable> shopList = CopyTable<ShopTable>();
  // Takes the second row, the one with shopId 7, item 2020000 and limit 2, so a reference that
  // slid back to the first row would show other values below.
  RowRef<ShopTable> bought = shopList.Find([](const ShopTable& row) { return row.shopId == 7; });
  ASSERT_NE(bought, nullptr);

  // Empty text replaces the rows set earlier, so the next asset has a shop table without rows.
  fixture.Rows("shop", "");
  OpenContent(fixture.Build());
  // The assignment lets go of the list that bought came from. The asset behind that list has been
  // replaced as well, so what is read through bought below must not depend on either.
  shopList = CopyTable<ShopTable>();  // the owner rebuilds its list: the old one is dropped
  EXPECT_TRUE(shopList.empty());
  EXPECT_EQ(bought->item, 2020000) << "the reference keeps its row alive and unchanged";
  EXPECT_EQ(bought->limit, 2);
  // Index 0 is already past the end of an empty list; RefAt answers with null there, so callers
  // have to test the result before using it.
  EXPECT_EQ(shopList.RefAt(0), nullptr);
}

}  // namespace
