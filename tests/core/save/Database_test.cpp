/*
 * Pins the rules for currency balances and character slots on a core::Database that each test gets
 * from its own SaveRig. The currency tests keep two duties apart: the checks report whether an
 * amount fits under a cap, while the operations change a balance without asking them. The slot
 * tests set slotSelect and slotNum, call Load_Slot, and then look at what it touched: the slot
 * list, the item stacks and the stored "data" entry.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/SaveFixture.h"

namespace {

using testing_support::SaveRig;

TEST(DatabaseTest, RoomChecksAtEachCap) {
  struct Case {
    const char* name;
    // Pointers to members let one loop run the same assertions on four different fields and their
    // checks.
    int64_t core::Database::*balance;
    bool (core::Database::*check)(int) const;
    int64_t cap;
  };
  const std::vector<Case> cases = {
      {"cash", &core::Database::cash, &core::Database::CashCheck, 100000},
      {"coin", &core::Database::coin, &core::Database::CoinCheck, 1000000000},
      {"mileage", &core::Database::mileage, &core::Database::MileageCheck, 100000},
      {"soul", &core::Database::soul, &core::Database::SoulCheck, 100000},
  };
  SaveRig rig;
  core::Database& db = *rig.db;
  for (const auto& c : cases) {
    // For cash this is 99990: adding 9 gives 99999, which fits, while adding 10 gives exactly
    // 100000 and is refused.
    db.*c.balance = c.cap - 10;
    EXPECT_TRUE((db.*c.check)(9)) << c.name << ": one below the cap has room";
    EXPECT_FALSE((db.*c.check)(10)) << c.name << ": reaching the cap has none";
    db.*c.balance = c.cap;
    EXPECT_FALSE((db.*c.check)(0)) << c.name << ": at the cap even 0 has no room";
    db.*c.balance = c.cap + 5;
    EXPECT_FALSE((db.*c.check)(0)) << c.name;
    // For cash 100005 - 6 = 99999, so the check judges the resulting sum, even when the balance
    // already stands above the cap.
    EXPECT_TRUE((db.*c.check)(-6)) << c.name << ": a negative n lowers the sum";
    // Adding to this balance in 64 bits would overflow, and a sum wrapped to a negative number
    // would look like plenty of room.
    db.*c.balance = INT64_MAX;
    EXPECT_FALSE((db.*c.check)(INT32_MAX)) << c.name << ": no overflow at the type's end";
    db.*c.balance = 0;
    EXPECT_FALSE((db.*c.check)(INT32_MAX)) << c.name;
  }
}

TEST(DatabaseTest, CurrencyOperationsNeitherTestNorClamp) {
  SaveRig rig;
  core::Database& db = *rig.db;
  db.Cash_Plus(99999);
  db.Cash_Plus(10);
  EXPECT_EQ(db.cash, 100009) << "additions do not clamp at the cap";
  db.Coin_Minus(5);
  EXPECT_EQ(db.coin, -5) << "a subtraction below zero gives a negative balance";
  db.Mileage_Equal(42);
  db.Soul_Plus(3);
  db.Soul_Minus(1);
  EXPECT_EQ(db.mileage, 42);
  EXPECT_EQ(db.soul, 2);
  // One step below the end of the type, adding 10 has to stop at INT64_MAX instead of wrapping.
  db.coin = INT64_MAX - 1;
  db.Coin_Plus(10);
  EXPECT_EQ(db.coin, INT64_MAX) << "only the 64-bit range is kept";
  EXPECT_FALSE(rig.prefs().HasKey("data")) << "currency operations never save";
}

TEST(DatabaseTest, NewCharacterGetsTheStarterKitAndIsSaved) {
  SaveRig rig;
  core::Database& db = *rig.db;
  // These 150 pieces exist before the character does, so the kit's own 100 must spill over into a
  // second stack.
  rig.items->ConsumeAdd(2010000, 150);
  db.slotSelect = true;
  db.slotNum = 2;
  // Keeps the earlier pointer, so the later comparison is about identity and not about equal
  // contents.
  auto blank = db.slot;
  db.Load_Slot();

  ASSERT_EQ(db.slots.size(), 1u);
  EXPECT_EQ(db.slots[0], db.slot) << "slot and its entry are one object";
  EXPECT_NE(db.slot, blank) << "a new character is a fresh record";
  const auto& s = *db.slot;
  EXPECT_EQ(s.id, 2);
  EXPECT_EQ(s.lv, 1);
  EXPECT_EQ(s.hp, 99999);
  EXPECT_EQ(s.mp, 999);
  EXPECT_EQ(s.map, 113);
  EXPECT_EQ(s.exp, 0);
  EXPECT_EQ(s.costumeEquip, 0);
  EXPECT_EQ(s.hpPotion, 2010000);
  EXPECT_EQ(s.mpPotion, 2020000);
  EXPECT_EQ(s.skillButton, (tables::SlotList::SkillButtons{1, 0, 0, 0, 0, 0, 0, 0, 0}));

  const std::vector<int> ids = {1011000, 1021000, 1031000, 1041000, 1051000,
                                1061000, 1070000, 1080000, 1090000, 1100000};
  ASSERT_EQ(s.equipInfo.size(), ids.size());
  std::set<std::string> uids;
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto& e = *s.equipInfo[i];
    EXPECT_EQ(e.id, ids[i]);
    // A UUID in its usual text form has 36 characters: 32 hex digits and four hyphens.
    EXPECT_EQ(e.uid.size(), 36u);
    EXPECT_EQ(e.locks + e.enchant + e.upgrade + e.transcendence + e.random, 0);
    EXPECT_TRUE(e.option.empty());
    uids.insert(e.uid);
  }
  EXPECT_EQ(uids.size(), ids.size()) << "ten different uids";

  auto& stacks = rig.items->consumeInfo;
  ASSERT_EQ(stacks.size(), 4u) << "150 + 100 of the HP potion make 200 and 50";
  EXPECT_EQ(stacks[0]->quantity, 200);
  EXPECT_EQ(stacks[1]->id, 2010000);
  EXPECT_EQ(stacks[1]->quantity, 50);
  EXPECT_EQ(stacks[2]->id, 2020000);
  EXPECT_EQ(stacks[3]->id, 2030000);
  EXPECT_EQ(stacks[3]->quantity, 100);
  EXPECT_TRUE(rig.prefs().HasKey("data")) << "a new character is saved at once";
}

TEST(DatabaseTest, ExistingSlotIsTakenAsItIsAndTwoTapsMakeOneCharacter) {
  SaveRig rig;
  core::Database& db = *rig.db;
  db.slotSelect = true;
  db.slotNum = 0;
  db.Load_Slot();
  db.slotNum = 1;
  db.Load_Slot();
  // By now an entry with id 1 exists, so this call must take it; creating again would add a third
  // entry and a third kit.
  db.Load_Slot();  // a second tap before the scene changes
  ASSERT_EQ(db.slots.size(), 2u);
  EXPECT_EQ(db.slots[0]->id, 0);
  EXPECT_EQ(db.slots[1]->id, 1) << "the first character was not overwritten";
  EXPECT_EQ(rig.items->consumeInfo.size(), 3u) << "two kits of 100 fit three stacks";
  EXPECT_EQ(rig.items->consumeInfo[0]->quantity, 200) << "the kit was granted twice, not thrice";

  // Creating the characters stored this entry. Without deleting it, the HasKey check below could
  // not show that this load writes nothing.
  rig.prefs().DeleteKey("data");
  db.slotNum = 0;
  db.Load_Slot();
  EXPECT_EQ(db.slot, db.slots[0]);
  EXPECT_FALSE(rig.prefs().HasKey("data")) << "an existing slot does not save";
  EXPECT_EQ(rig.items->consumeInfo[0]->quantity, 200) << "and adds no items";
  db.slot->lv = 30;
  EXPECT_EQ(db.slots[0]->lv, 30) << "changes to slot change the saved entry";
}

}  // namespace
