// The derived stats: the level terms, worn items with quality, enchantment and options,
// the costume and its set bonus, the passes, the caps, and the current HP and MP.
#include "field/stats/Stat.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/stats/StatInputs.h"
#include "platform/engine/Object.h"
#include "tables/RowRecords.h"
#include "tests/support/SaveFixture.h"

namespace {

using tables::EquipmentInfo;
using tables::EquipmentOption;
using tables::EquipmentTable;

// A character of the given level with the stats manager and its kept inputs.
struct StatRig : testing_support::SaveRig {
  // Both pointers refer to components owned by the runner's world, so they are good for as long as
  // the rig is.
  field::StatInputs* inputs = nullptr;
  field::Stat* stat = nullptr;

  // The character comes first, then the inputs, then the stats, which get a reference to the
  // inputs by hand. The two components sit on separate objects, so Stat has to reach its inputs
  // through that reference.
  explicit StatRig(int level = 1) {
    MakeCharacter(level);
    inputs = runner.world().CreateObject("UI")->AddComponent<field::StatInputs>();
    stat = runner.world().CreateObject("Field")->AddComponent<field::Stat>();
    stat->inputs = inputs->ref<field::StatInputs>();
  }
  // Follows the database's current slot unchecked, so it depends on the character made in the
  // constructor.
  tables::SlotList& slot() { return *db->slot; }

  // An item on a row made for the test, worn.
  std::shared_ptr<EquipmentInfo> Wear(const EquipmentTable& row, int enchant = 0, int random = 0,
                                      int upgrade = 0, std::vector<EquipmentOption> options = {}) {
    // The upgrade argument is the item's grade, which option values depend on; random is its
    // quality in percent.
    auto item = std::make_shared<EquipmentInfo>(row.id, "uid", 0, enchant, upgrade, 0, random,
                                                std::move(options));
    // The row is copied and attached to the item directly, so its values come from the test and
    // not from the stored table with the same id.
    item->itemDB = std::make_shared<const EquipmentTable>(row);
    // The list and the caller share the item, so a test can change it after it has been worn, and
    // it survives being taken off.
    inputs->equipment.push_back(item);
    return item;
  }
};

// A row of the given id with an enchant step `up` and main stats.
EquipmentTable Row(int up, int attack, int defense, int hitRate) {
  // Fields without a parameter keep their defaults; a test that needs another one, such as HP,
  // sets it on the returned row.
  EquipmentTable row;
  row.id = 1011000;
  row.up = up;
  row.attack = attack;
  row.defense = defense;
  row.hitRate = hitRate;
  return row;
}

TEST(Stat, ALevelOneCharacterWithNothingWornHasTheBaseStats) {
  StatRig r;
  r.stat->Recalculate();
  const field::Stat& s = *r.stat;
  EXPECT_EQ(s.attack, 120);
  EXPECT_EQ(s.defense, 20);
  EXPECT_EQ(s.hitRate, 20);
  EXPECT_EQ(s.hp, 500);
  EXPECT_EQ(s.mp, 10);
  EXPECT_EQ(s.finalDamage, 120);
  // Speed, jump, experience and drop are percentages that start at 100, while evasion starts at 0.
  EXPECT_FLOAT_EQ(s.speed, 100);
  EXPECT_FLOAT_EQ(s.jump, 100);
  EXPECT_FLOAT_EQ(s.evasion, 0);
  EXPECT_FLOAT_EQ(s.exp, 100);
  EXPECT_FLOAT_EQ(s.drop, 100);
  EXPECT_EQ(s.combat, 160);  // trunc((0 + 0 + 100) / 100 x 160)
  // Recalculate itself puts the costume with id 0 into the inputs when there is none. The assert
  // guards the dereference below it.
  ASSERT_TRUE(r.inputs->costume) << "the basic costume stands there when nothing is worn";
  EXPECT_EQ(r.inputs->costume->id, 0);
}

TEST(Stat, WornItemsAddQualityEnchantmentAndOptions) {
  struct Case {
    const char* what;
    int enchant, random, upgrade;
    std::vector<EquipmentOption> options;
    int attack, defense, hitRate, hp, mp, critRate;
  } cases[] = {
      {"plain", 0, 0, 0, {}, 120 + 25, 20, 20 + 7, 500, 10, 0},
      {"enchant 3 adds 3 x up to each non-zero main stat",
       3,
       0,
       0,
       {},
       120 + 25 + 15,
       20,
       20 + 7 + 15,
       500,
       10,
       0},
      {"quality +10", 0, 10, 0, {}, 120 + 27, 20, 20 + 7, 500, 10, 0},  // 27.5 and 7.7 truncated
      {"quality -10", 0, -10, 0, {}, 120 + 22, 20, 20 + 6, 500, 10, 0},
      // Grade 2, up 5: trunc(2 x 2 x trunc(5 / 4) / (2 - v + 2)) = trunc(4 / (4 - v)).
      {"attack option", 0, 0, 2, {{1, 3}}, 120 + 25 + 4, 20, 27, 500, 10, 0},
      {"defence, HP and MP options",
       0,
       0,
       2,
       {{2, 2}, {4, 0}, {5, 3}},
       145,
       20 + 2,
       27,
       501,
       10,
       0},
      {"percent options", 0, 0, 0, {{6, 7}, {6, 5}}, 145, 20, 27, 500, 10, 12},
      {"an unknown option id adds nothing", 0, 0, 0, {{12, 50}, {0, 9}}, 145, 20, 27, 500, 10, 0},
  };
  for (const auto& c : cases) {
    // A new rig for each case, so the items worn in earlier cases do not add up.
    StatRig r;
    // The row has attack 25, hit rate 7 and no defence, with an enchant step of 5. Three enchants
    // add 15 to attack and hit rate but leave defence at 20. Quality -10 makes 22.5 and 6.3,
    // truncated to 22 and 6.
    r.Wear(Row(5, 25, 0, 7), c.enchant, c.random, c.upgrade, c.options);
    r.stat->Recalculate();
    EXPECT_EQ(r.stat->attack, c.attack) << c.what;
    EXPECT_EQ(r.stat->defense, c.defense) << c.what;
    EXPECT_EQ(r.stat->hitRate, c.hitRate) << c.what;
    EXPECT_EQ(r.stat->hp, c.hp) << c.what;
    // The MP option with value 3 is worth 4, but a tenth of that truncates to 0, so MP stays at
    // 10.
    EXPECT_EQ(r.stat->mp, c.mp) << c.what;
    EXPECT_EQ(r.stat->crit_Rate, c.critRate) << c.what;
  }
}

TEST(Stat, AnItemWithoutItsRowIsSkipped) {
  StatRig r;
  auto item = r.Wear(Row(5, 25, 0, 7));
  // The attached row and the id both have to go: the item must have neither a row of its own nor
  // an id that leads to one.
  item->itemDB.reset();
  item->id = 1999999;  // no such row in the store
  r.stat->Recalculate();
  // 120 is the attack with nothing worn, so the item's 25 was left out and the calculation still
  // ran to its end.
  EXPECT_EQ(r.stat->attack, 120);
}

TEST(Stat, CapsHold) {
  struct Case {
    const char* what;
    int level;
    int optionId, value;
    // Just one of the two member pointers is set in each case, so float and int stats can share a
    // table. The loop reads whichever is not null.
    float field::Stat::*floatStat;
    int field::Stat::*intStat;
    float expected;
  } cases[] = {
      {"speed items summing to 55", 1, 8, 55, &field::Stat::speed, nullptr, 140},
      {"speed items summing to 39", 1, 8, 39, &field::Stat::speed, nullptr, 139},
      {"jump items summing to 31", 1, 9, 31, &field::Stat::jump, nullptr, 120},
      {"evasion 60", 1, 10, 60, &field::Stat::evasion, nullptr, 50},
      {"critical chance 130", 1, 6, 130, nullptr, &field::Stat::crit_Rate, 100},
      {"critical damage 101", 1, 7, 101, nullptr, &field::Stat::crit_Damage, 100},
      {"damage 100 and the pet's level", 1, 11, 100, nullptr, &field::Stat::damage, 100},
      {"HP at level 500", 500, 6, 0, nullptr, &field::Stat::hp, 99999},
      {"MP at level 500", 500, 6, 0, nullptr, &field::Stat::mp, 999},
  };
  for (const auto& c : cases) {
    StatRig r(c.level);
    // Matters for the damage case only: the option's 100 plus the pet's 5 would be 105, and the
    // cap holds it at 100.
    r.db->petLv = 5;
    // The row is all zero, so the option is the item's whole effect. Speed 100 + 55 is cut to 140,
    // while 100 + 39 = 139 stays, which places the cap exactly. In the HP and MP cases the option
    // is worth 0 and the level alone reaches the cap.
    r.Wear(Row(0, 0, 0, 0), 0, 0, 0, {{c.optionId, c.value}});
    r.stat->Recalculate();
    const float got = c.floatStat ? r.stat->*c.floatStat : static_cast<float>(r.stat->*c.intStat);
    EXPECT_FLOAT_EQ(got, c.expected) << c.what;
  }
  // A level this high drives the main stats to their caps, so combat power has to be held by its
  // own limit.
  StatRig strong(9999);
  tables::CostumeTable costume;
  costume.normalDamage = 300;
  strong.inputs->costume = std::make_shared<const tables::CostumeTable>(costume);
  strong.stat->Recalculate();
  EXPECT_EQ(strong.stat->combat, 999999) << "combat power: 5 x the capped main stats, capped";
  EXPECT_EQ(strong.stat->normalMonsterDamage, 300) << "monster damage has no cap";
}

TEST(Stat, CostumeRowAndSetBonus) {
  struct Case {
    int owned, normalDamage;
  } cases[] = {{2, 4}, {3, 9}, {4, 19}, {5, 34}, {6, 4}};
  // The costume itself gives 4. Owning 3, 4 or 5 costumes adds 5, 15 or 30 to the normal-monster
  // damage; the counts 2 and 6 leave the plain 4.
  for (const auto& c : cases) {
    StatRig r;
    tables::CostumeTable worn;
    worn.id = 3;
    worn.critRate = 5;
    worn.normalDamage = 4;
    worn.bossDamage = 10;
    worn.exp = 7;
    r.inputs->costume = std::make_shared<const tables::CostumeTable>(worn);
    r.inputs->costumeCount = c.owned;
    // Combat follows the normal-monster damage: with 4 owned, (19 + 100) / 100 x 160 = 190.4,
    // truncated to 190. The boss damage of 10 does not enter it.
    r.stat->Recalculate();
    EXPECT_EQ(r.stat->normalMonsterDamage, c.normalDamage) << c.owned << " owned";
    EXPECT_EQ(r.stat->bossMonsterDamage, 10);
    EXPECT_EQ(r.stat->crit_Rate, 5);
    EXPECT_FLOAT_EQ(r.stat->exp, 107);
    // The bonus raises the combat power with the monster damage.
    EXPECT_EQ(r.stat->combat, static_cast<int>((c.normalDamage + 100) / 100.0f * 160));
  }
}

TEST(Stat, PassesCardsAndAchievementsRaiseTheRates) {
  struct Case {
    const char* what;
    std::vector<int> purchases;
    int cards, achievement;
    float exp, drop;
    // In the order experience, drop, pet, advertisement, matching the purchase ids 300 to 303.
    int flags[4];
  } cases[] = {
      {"none", {}, 0, 0, 100, 100, {0, 0, 0, 0}},
      {"experience pass", {300}, 0, 0, 200, 100, {1, 0, 0, 0}},
      {"drop pass", {301}, 0, 0, 100, 200, {0, 1, 0, 0}},
      {"pet pass", {302}, 0, 0, 110, 110, {0, 0, 1, 0}},
      {"advertisement pass and others", {303, 200, 500}, 0, 0, 100, 100, {0, 0, 0, 1}},
      {"cards and achievements", {}, 12, 10, 122, 100, {0, 0, 0, 0}},
      {"capped at 300", {300, 302}, 400, 10, 300, 110, {1, 0, 1, 0}},
  };
  // The effects are added, not multiplied: cards 12 and achievements 10 make 122. In the last case
  // 100 + 100 + 10 + 400 + 10 = 620 is cut to 300, while the drop rate gets just the pet pass's
  // 10.
  for (const auto& c : cases) {
    StatRig r;
    for (int id : c.purchases) r.db->purchase.emplace_back(id);
    r.inputs->card_Effect = c.cards;
    r.inputs->achieve_Effect = c.achievement;
    r.stat->Recalculate();
    EXPECT_FLOAT_EQ(r.stat->exp, c.exp) << c.what;
    EXPECT_FLOAT_EQ(r.stat->drop, c.drop) << c.what;
    EXPECT_EQ(r.stat->purchaseExp, c.flags[0]) << c.what;
    EXPECT_EQ(r.stat->purchaseDrop, c.flags[1]) << c.what;
    EXPECT_EQ(r.stat->purchasePet, c.flags[2]) << c.what;
    // The advertisement pass changes neither rate; this flag is its only visible effect here.
    EXPECT_EQ(r.stat->purchaseAd, c.flags[3]) << c.what;
  }
}

TEST(Stat, CurrentHpAndMpAreLoweredToTheMaximaButNeverRaised) {
  StatRig r;
  EquipmentTable armour = Row(0, 0, 6, 0);
  // HP is set on the row after it is built; 500 + 40 gives the maximum of 540.
  armour.hp = 40;
  auto item = r.Wear(armour);
  // Both current values start far above their maxima, so the first Recalculate has to lower them.
  r.slot().hp = 99999;
  r.slot().mp = 999;
  r.stat->Recalculate();
  EXPECT_EQ(r.slot().hp, 540);
  EXPECT_EQ(r.slot().mp, 10);
  // Without the item the maximum drops to 500 and the current HP with it; the local pointer keeps
  // the item for the next step.
  r.inputs->equipment.clear();  // taken off at full HP
  r.stat->Recalculate();
  EXPECT_EQ(r.slot().hp, 500);
  r.inputs->equipment.push_back(item);  // put back: the current HP stays
  r.stat->Recalculate();
  EXPECT_EQ(r.stat->hp, 540);
  // The maximum is back at 540 but the current HP stays at 500, so taking an item off and putting
  // it on again does not heal.
  EXPECT_EQ(r.slot().hp, 500);
}

TEST(Stat, OptionValuesAndSuffixes) {
  struct Case {
    const char* what;
    // For ids 1 to 5 the value is trunc(2 x grade x trunc(up / 4) / (grade - value + 2)). The
    // negative case is 2 x 4 x 5 / (4 - 8 + 2) = 40 / -2 = -20. Ids 8 and 11 return the stored
    // value itself with a percent sign.
    int id, value, grade, up;
    int expected;
    const char* suffix;
  } cases[] = {
      {"attack", 1, 3, 2, 20, 20, ""},   // trunc(2 x 2 x 5 / 1)
      {"hit rate", 3, 1, 4, 20, 8, ""},  // trunc(40 / 5)
      {"HP, a negative divisor", 4, 8, 4, 20, -20, ""},
      {"MP divided by 10 before the truncation", 5, 3, 2, 20, 2, ""},
      {"up below 4 gives no share", 1, 1, 4, 3, 0, ""},
      {"g - v + 2 of 0 has no value (a foreign save's option)", 2, 6, 4, 20, 0, ""},
      {"speed", 8, 12, 0, 0, 12, "%"},
      {"damage", 11, 3, 0, 0, 3, "%"},
      {"an id without a stat", 12, 3, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    EquipmentInfo item(1011000, "uid", 0, 0, c.grade, 0, 0, {{c.id, c.value}});
    EquipmentTable row = Row(c.up, 20, 0, 0);
    // Option reads the enchant step from the attached row, so the row is set before the call.
    item.itemDB = std::make_shared<const EquipmentTable>(row);
    const auto [value, suffix] = field::Stat::Option(item, 0);
    // A divisor of 0 gives 0 and no division: grade 4 with value 6 makes 4 - 6 + 2 = 0.
    EXPECT_EQ(value, c.expected) << c.what;
    EXPECT_EQ(suffix, c.suffix) << c.what;
  }
  // With an empty list even index 0 is out of range; the answer is 0 and not a read past the end.
  EquipmentInfo none(1011000, "uid", 0, 0, 0, 0, 0, {});
  EXPECT_EQ(field::Stat::Option(none, 0).first, 0) << "an index outside the list";
}

TEST(Stat, EnchantStepsNowNextDifferenceAndBefore) {
  struct Case {
    int level;
    // In the order now, next, difference, before. The last is held at 0, so levels 0 and 1 both
    // give 0 while level 20 gives 19.
    std::array<int, 4> steps;
  } cases[] = {{0, {0, 1, 1, 0}}, {1, {1, 2, 1, 0}}, {2, {2, 3, 1, 1}}, {20, {20, 21, 1, 19}}};
  for (const auto& c : cases) {
    // No row is attached, so the steps here follow from the enchant level alone.
    EquipmentInfo item(1011000, "uid", 0, c.level, 0, 0, 0, {});
    EXPECT_EQ(field::Stat::Enchant(item), c.steps) << "enchant " << c.level;
  }
}

}  // namespace
