/*
 * Checks how the item store splits amounts into stacks filled to 200, when the bag counts as full,
 * what a removal by id or by uid may touch, and how new equipment gets its quality and uid. The
 * store tests share a rig whose capacity is pinned to 40 cells, so room can be worked out by hand.
 * They often fill the public lists directly to reach a state that adding would not produce, then
 * read the lists back. The uid test needs no rig and feeds the generator fixed random words.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "items/store/ItemUid.h"
#include "tests/support/SaveFixture.h"

namespace {

using testing_support::SaveRig;

std::vector<int> Quantities(const tables::ConsumeList& list) {
  std::vector<int> out;
  for (const auto& s : list) out.push_back(s->quantity);
  return out;
}

struct StoreTest : ::testing::Test {
  SaveRig rig;
  items::ItemDatabase& store = *rig.items;
  void SetUp() override {
    store.capacity = [] { return 40; };
  }
};

TEST_F(StoreTest, StackingTable) {
  struct Case {
    const char* name;
    std::vector<int> before;
    int add;
    std::vector<int> after;
  };
  // Worked through for the overfull case: 250 is left alone, 100 takes 100 of the 150 to reach
  // 200, and the remaining 50 starts a stack.
  const std::vector<Case> cases = {
      {"a large amount from nothing", {}, 450, {200, 200, 50}},
      {"tops up without a new stack", {150, 190}, 30, {180, 190}},
      {"fills both, then a new stack", {150, 190}, 70, {200, 200, 10}},
      {"exactly full", {150}, 50, {200}},
      {"an overfull stack is never topped up", {250, 100}, 150, {250, 200, 50}},
      {"full stacks are skipped", {200, 20}, 10, {200, 30}},
      {"nothing to add", {10}, 0, {10}},
  };
  for (const auto& c : cases) {
    store.consumeInfo.clear();
    for (int q : c.before)
      store.consumeInfo.push_back(
          std::make_shared<tables::ConsumeInfo>(2010000, store.NewUid(), q));
    // A stack of another id stands right behind the prepared ones. Since new stacks are appended,
    // it must still be at index before.size() after the add; it is then erased so that only the
    // stacks under test are compared.
    store.consumeInfo.push_back(std::make_shared<tables::ConsumeInfo>(2020000, "other", 5));
    store.ConsumeAdd(2010000, c.add);
    ASSERT_EQ(store.consumeInfo[c.before.size()]->id, 2020000) << c.name << ": new stacks go last";
    store.consumeInfo.erase(store.consumeInfo.begin() + static_cast<long>(c.before.size()));
    EXPECT_EQ(Quantities(store.consumeInfo), c.after) << c.name;
  }
  std::set<std::string> uids;
  for (const auto& s : store.consumeInfo) uids.insert(s->uid);
  EXPECT_EQ(uids.size(), store.consumeInfo.size()) << "every stack has its own uid";
}

TEST_F(StoreTest, MaterialsStackByTheSameRule) {
  store.EtcAdd(3010000, 450);
  ASSERT_EQ(store.etcInfo.size(), 3u);
  EXPECT_EQ(store.etcInfo[2]->quantity, 50);
  // 450 was split into 200, 200 and 50, so removing 449 must cross all three stacks; the emptied
  // ones are erased and a single stack of 1 stays.
  EXPECT_TRUE(store.EtcRemove(std::to_string(3010000), 449));
  ASSERT_EQ(store.etcInfo.size(), 1u);
  EXPECT_EQ(store.etcInfo[0]->quantity, 1);
}

TEST_F(StoreTest, RoomChecks) {
  // 30 pieces of equipment, 5 consumable stacks and 5 material stacks take one cell each, which
  // fills the 40 cells exactly. The last material stack holds 180, so 20 more of that id still fit
  // without a new cell.
  for (int i = 0; i < 30; ++i) store.EquipmentStaticAdd(1011000);
  for (int i = 0; i < 5; ++i)
    store.consumeInfo.push_back(
        std::make_shared<tables::ConsumeInfo>(2010000 + i, store.NewUid(), 100));
  for (int i = 0; i < 4; ++i)
    store.etcInfo.push_back(std::make_shared<tables::EtcInfo>(3020000 + i, store.NewUid(), 10));
  store.etcInfo.push_back(std::make_shared<tables::EtcInfo>(3010000, store.NewUid(), 180));
  EXPECT_EQ(store.UsedCells(), 40);
  EXPECT_FALSE(store.EquipmentCheck(1));
  EXPECT_TRUE(store.EquipmentCheck(0));
  EXPECT_TRUE(store.EtcCheck(3010000, 20));
  EXPECT_FALSE(store.EtcCheck(3010000, 21));
  EXPECT_FALSE(store.ConsumeCheck(2999999, 1)) << "no stack and no free cell";

  store.consumeInfo[0]->quantity = 250;  // possible after merging old data
  EXPECT_FALSE(store.ConsumeCheck(2010000, 0)) << "an overfull stack adds negative room";
  // Two free cells now offer 400, and the stack of 250 counts as 200 - 250 = -50, so 350 is the
  // largest amount that fits.
  store.capacity = [] { return 42; };
  EXPECT_TRUE(store.ConsumeCheck(2010000, 350));
  EXPECT_FALSE(store.ConsumeCheck(2010000, 351));
  store.capacity = [] { return 35; };
  EXPECT_EQ(store.FreeCells(), -5) << "free cells can be negative";
  EXPECT_FALSE(store.EquipmentCheck(0));
}

TEST_F(StoreTest, RemovalByIdAndByUid) {
  // Each case starts from the same stacks of 200 and 100. Refilling also gives them new uids, so a
  // uid must be read after the fill it belongs to.
  auto fill = [&] {
    store.consumeInfo.clear();
    store.ConsumeAdd(2010000, 200);
    store.consumeInfo.push_back(
        std::make_shared<tables::ConsumeInfo>(2010000, store.NewUid(), 100));
  };
  fill();
  EXPECT_TRUE(store.ConsumeRemove("2010000", 250));
  EXPECT_EQ(Quantities(store.consumeInfo), std::vector<int>{50});

  fill();
  std::string second = store.consumeInfo[1]->uid;
  EXPECT_FALSE(store.ConsumeRemove(second, 150)) << "other stacks of the id are not touched";
  EXPECT_EQ(Quantities(store.consumeInfo), (std::vector<int>{200, 100}));
  EXPECT_TRUE(store.ConsumeRemove(second, 100));
  EXPECT_EQ(Quantities(store.consumeInfo), std::vector<int>{200}) << "the emptied stack is gone";

  fill();
  // The stacks hold 300 together, so 301 must fail without taking anything from either.
  EXPECT_FALSE(store.ConsumeRemove("2010000", 301));
  EXPECT_EQ(Quantities(store.consumeInfo), (std::vector<int>{200, 100}));
  // Removing 0 succeeds when the id has a stack, and fails further down for an id that has none.
  EXPECT_TRUE(store.ConsumeRemove("2010000", 0));
  EXPECT_EQ(Quantities(store.consumeInfo), (std::vector<int>{200, 100}));
  EXPECT_TRUE(store.ConsumeRemove("2010000", 200));
  EXPECT_EQ(Quantities(store.consumeInfo), std::vector<int>{100});
  EXPECT_FALSE(store.ConsumeRemove("2999999", 0)) << "no stack of that id at all";
  EXPECT_FALSE(store.ConsumeRemove("not-a-key", 1));
  EXPECT_FALSE(store.ConsumeRemove("00000000-0000-4000-8000-000000000000", 1));
  EXPECT_FALSE(store.ConsumeRemove("2010000", -1));
}

TEST_F(StoreTest, EquipmentAddRemoveAndLock) {
  auto& script = rig.runner.world().random().Script(engine::RandomConcern::Items);
  // A uid uses four 32-bit words, so eight cover two items; the two integers become their
  // qualities in the order of the adds.
  for (int i = 0; i < 8; ++i) script.PushUInt32(0x12345678u * (i + 1));
  script.PushInt(-10);
  script.PushInt(10);
  auto low = store.EquipmentAdd(1011000);
  auto high = store.EquipmentAdd(1021000);
  EXPECT_EQ(low->random, -10);
  EXPECT_EQ(high->random, 10);
  EXPECT_TRUE(low->option.empty());
  EXPECT_EQ(script.unscriptedDraws(), 0) << "uids and qualities come from the items' source";
  EXPECT_EQ(store.equipmentInfo.back(), high) << "appended at the end";

  low->locks = 1;
  EXPECT_FALSE(store.EquipmentRemove(low->uid));
  EXPECT_EQ(store.equipmentInfo.size(), 2u);
  low->locks = 0;
  EXPECT_TRUE(store.EquipmentRemove(low->uid));
  EXPECT_EQ(store.equipmentInfo.size(), 1u);
  EXPECT_FALSE(store.EquipmentRemove(low->uid)) << "not owned any more";
}

TEST_F(StoreTest, QualityDrawsCoverBothEnds) {
  std::set<int> seen;
  // 2000 draws over the 21 values from -10 to 10 make a missed value very unlikely. The set is
  // sorted, so its first and last entries are the extremes.
  for (int i = 0; i < 2000; ++i) seen.insert(store.EquipmentAdd(1011000)->random);
  EXPECT_EQ(*seen.begin(), -10);
  EXPECT_EQ(*seen.rbegin(), 10);
  EXPECT_EQ(seen.size(), 21u);
  store.EquipmentStaticAdd(1011000);
  EXPECT_EQ(store.equipmentInfo.back()->random, 0);
}

TEST_F(StoreTest, LinkTableFindsTheRowOrNone) {
  ASSERT_FALSE(store.equipmentDB.empty()) << "the store copies the content tables";
  int known = store.equipmentDB[0].id;
  auto item = store.EquipmentAdd(known);
  auto stranger = store.EquipmentAdd(1999999);
  store.LinkTable(*item);
  store.LinkTable(*stranger);
  ASSERT_NE(item->itemDB, nullptr);
  EXPECT_EQ(item->itemDB->id, known);
  EXPECT_EQ(stranger->itemDB, nullptr);
  tables::ConsumeInfo potion(store.consumeDB[0].id, "", 1);
  tables::EtcInfo stone(store.etcDB[0].id, "", 1);
  store.LinkTable(potion);
  store.LinkTable(stone);
  EXPECT_NE(potion.itemDB, nullptr);
  EXPECT_NE(stone.itemDB, nullptr);
}

TEST_F(StoreTest, DefaultCapacityFollowsTheSlotTableAndTheExpansions) {
  rig.db->WireItemStore();  // the capacity Database gives its item store
  // Only the difference is checked, so the table's base size does not matter. The wired function
  // sees the expansions as they are at the call, so changing them needs no second wiring: 2 + 1
  // steps of 5 cells make 15.
  int base = store.FreeCells();
  rig.db->slotExpand = 2;
  rig.db->slotPackage = 1;
  EXPECT_EQ(store.FreeCells() - base, 3 * 5) << "content/tables/slot.csv: 5 cells a step";
}

TEST(ItemUidTest, RandomVersion4TextForm) {
  engine::ScriptedRandom script;
  // Each word goes in lowest byte first, so 0x12345678 ends the text as 78563412. The version
  // turns the ff of byte 6 into 4f, and the variant turns the ff of byte 8 into bf.
  for (uint32_t w : {0x00000000u, 0xFFFFFFFFu, 0x0000FFFFu, 0x12345678u}) script.PushUInt32(w);
  std::string uid = items::NewItemUid(script);
  EXPECT_EQ(uid, "00000000-ffff-4fff-bfff-000078563412") << "version and variant bits set";
  ASSERT_EQ(uid.size(), 36u);
  for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(uid[i], '-');
  EXPECT_EQ(uid[14], '4');
  EXPECT_TRUE(uid[19] == '8' || uid[19] == '9' || uid[19] == 'a' || uid[19] == 'b');
  engine::SeededRandom seeded(7);
  std::set<std::string> many;
  for (int i = 0; i < 1000; ++i) {
    std::string u = items::NewItemUid(seeded);
    for (char c : u) ASSERT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << u;
    many.insert(u);
  }
  EXPECT_EQ(many.size(), 1000u);
}

}  // namespace
