/*
 * Buys, wears and counts costumes in a rig, then reads the save, the stats' inputs and the stats
 * themselves. Ownership is a purchase row numbered kOwnedBase plus the costume's id and belongs to
 * the account, while the worn costume is kept in the character's slot. The stats draw on both, the
 * worn costume's row and the number owned. A change to either reaches them in a Step, so the tests
 * step before reading.
 */
#include "progression/collections/Costume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/Purchases.h"
#include "tests/progression/RewardRig.h"

namespace {

using progression::Costume;
using testing_support::ClaimRig;
using testing_support::RewardRig;

// A rig whose account owns these costumes, as the cloud check seeds costume 0.
struct Owning : RewardRig {
  // The purchase rows go in before the Step, so a test starts with stats that already know the
  // owned costumes.
  explicit Owning(std::vector<int> costumes = {0}) {
    for (int c : costumes) core::Purchases::Record(*db, Costume::kOwnedBase + c);
    Step();
  }
};

TEST(Costumes, AFreshAccountOwnsTheBasicCostumeAndNoSetLine) {
  Owning rig;
  EXPECT_EQ(Costume::OwnedCount(*rig.db), 1);
  EXPECT_EQ(rig.inputs->CostumeCount(), 1) << "what the stats read";
  EXPECT_EQ(rig.inputs->Costume()->id, 0);
  // With one costume owned no set line is coloured, and both set bonuses read below are zero.
  EXPECT_EQ(Costume::SetText(1),
            "Costume/costume_Set_3\nCostume/costume_Set_4\nCostume/costume_Set_5");
  EXPECT_EQ(rig.stat->normalMonsterDamage, 0);
  EXPECT_EQ(rig.stat->crit_Rate, 0);
}

TEST(Costumes, CostumeOneCostsFiveHundredCashAndIsWornAtOnce) {
  Owning rig;
  // One cash short of the price: the refusal must leave cash, ownership and the save as they were
  // and say why.
  rig.db->cash = 499;
  const std::string saved = rig.Stored();
  rig.costume->CompletePurchase();
  EXPECT_EQ(rig.db->cash, 499);
  EXPECT_FALSE(Costume::Owned(*rig.db, 1));
  EXPECT_EQ(rig.Stored(), saved);
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("notEnough_Cash")});

  // Exactly the price is enough and leaves zero.
  rig.db->cash = 500;
  rig.costume->CompletePurchase();
  EXPECT_EQ(rig.db->cash, 0);
  EXPECT_TRUE(Costume::Owned(*rig.db, 1));
  EXPECT_EQ(rig.db->slot->costumeEquip, 1) << "worn at once";
  EXPECT_NE(rig.Stored(), saved) << "saved";
  rig.Step();
  EXPECT_EQ(rig.inputs->CostumeCount(), 2);
  EXPECT_EQ(rig.stat->crit_Rate, 3) << "costume 1's row: 3 % critical chance, 10 % damage";
  EXPECT_EQ(rig.stat->crit_Damage, 10);
  bool spent = false;
  // Looks through all recorded events, so others sent around the purchase do not matter. The place
  // of spending is expected as the last parameter.
  for (const auto& e : rig.backend->events)
    spent |= e.name == services::analytics::kEventSpendVirtualCurrency &&
             e.parameters.back() == services::EventParameter{"where", "costume"};
  EXPECT_TRUE(spent) << "the spending goes to analytics";

  // The panel shown again and tapped once more: nothing more is charged.
  rig.db->cash = 800;
  // 800 would cover the price again, so unchanged cash shows that ownership stops the second
  // purchase, not a lack of money.
  rig.costume->CompletePurchase();
  EXPECT_EQ(rig.db->cash, 800);
  // Costume 1 is purchase id 501, 500 plus 1, and must be in the list a single time.
  EXPECT_EQ(std::count(rig.db->purchase.begin(), rig.db->purchase.end(), tables::PurchaseList(501)),
            1);
}

TEST(Costumes, OwningFourLightsTwoSetLinesAndFifteenNormalMonsterDamage) {
  Owning rig({0, 1, 2, 3});
  EXPECT_EQ(rig.inputs->CostumeCount(), 4);
  EXPECT_EQ(Costume::SetText(4),
            "<color=Yellow>Costume/costume_Set_3</color>\n"
            "<color=Yellow>Costume/costume_Set_4</color>\nCostume/costume_Set_5");
  EXPECT_EQ(rig.stat->normalMonsterDamage, 15) << "the basic costume worn: the set alone";
  // The set's 15 and this row's 10 add up to 25 normal damage. Boss damage comes from the row
  // alone, so it is 10.
  rig.costume->Equip(3);  // +10 normal, +10 boss, 5 % critical chance
  rig.Step();
  EXPECT_EQ(rig.stat->normalMonsterDamage, 25);
  EXPECT_EQ(rig.stat->bossMonsterDamage, 10);
  EXPECT_EQ(Costume::SetText(6), Costume::SetText(2)) << "six or two: no line lit";
}

TEST(Costumes, OnlyAnOwnedCostumeWithARowIsWorn) {
  Owning rig({0, 2});
  const std::string saved = rig.Stored();
  // None of these ids has a purchase row in this rig, so the worn costume stays 0 and nothing is
  // saved.
  for (int id : {1, 4, 5, -1, 500}) {
    rig.costume->Equip(id);
    EXPECT_EQ(rig.db->slot->costumeEquip, 0) << id;
  }
  EXPECT_EQ(rig.Stored(), saved);
  // Row 507 passes for ownership by its number alone, so the refusal here must come from the lack
  // of a costume row.
  rig.db->purchase.emplace_back(Costume::kOwnedBase + 7);  // a purchase id with no costume
  rig.costume->Equip(7);
  EXPECT_EQ(rig.db->slot->costumeEquip, 0);
  rig.costume->Equip(2);
  EXPECT_EQ(rig.db->slot->costumeEquip, 2);
  // Costumes 0 and 2 count; the stray purchase row must not raise the number that lights the set
  // lines.
  EXPECT_EQ(Costume::OwnedCount(*rig.db), 2) << "500 + 7 is no costume";

  // A save whose worn number has no row wears the basic costume's row.
  rig.db->slot->costumeEquip = 9;
  rig.Step();
  EXPECT_EQ(rig.inputs->Costume()->id, 0);
}

TEST(Costumes, ASecondCharacterSeesTheOwnedCostumesAndWearsItsOwn) {
  Owning rig({0, 1, 2});
  rig.costume->Equip(2);
  // slotNum names the slot that Load_Slot brings in, so it has to be set first. After the load
  // db->slot is the other character's, with its own costumeEquip.
  rig.db->slotNum = 1;
  rig.db->Load_Slot();  // a new character in slot 1
  rig.Step();
  EXPECT_EQ(rig.db->slot->costumeEquip, 0);
  EXPECT_EQ(rig.inputs->Costume()->id, 0);
  EXPECT_EQ(rig.inputs->CostumeCount(), 3) << "the account's costumes";
  // Dressing the second character must not touch the first one's slot, which is loaded again below
  // to check.
  rig.costume->Equip(1);
  rig.db->slotNum = 0;
  rig.db->Load_Slot();
  rig.Step();
  EXPECT_EQ(rig.inputs->Costume()->id, 2) << "the first character still wears its own";
}

// A zero bonus gets no line, and a row of zeros gets the basic costume's text instead of an empty
// one. Row 9 gives its bonuses the values 1 to 6, so two swapped fields or lines show up at once.
TEST(Costumes, TheStatsTextListsTheNonZeroBonusesInTableOrder) {
  struct Case {
    tables::CostumeTable row;
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, "Costume/costume_Basic"},
      {{1, 3, 10, 0, 0, 0, 0}, "Costume/costume_CritRate 3%\nCostume/costume_CritDamage 10%"},
      {{4, 0, 20, 15, 15, 0, 15},
       "Costume/costume_CritDamage 20%\nCostume/costume_Exp 15%\nCostume/costume_Drop 15%\n"
       "Costume/costume_BossDamage 15%"},
      {{9, 1, 2, 3, 4, 5, 6},
       "Costume/costume_CritRate 1%\nCostume/costume_CritDamage 2%\nCostume/costume_Exp 3%\n"
       "Costume/costume_Drop 4%\nCostume/costume_NormalDamage 5%\nCostume/costume_BossDamage 6%"},
  };
  for (const Case& c : cases) EXPECT_EQ(Costume::StatsText(c.row), c.text) << c.row.id;
}

}  // namespace
