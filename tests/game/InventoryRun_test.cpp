// A new character's first go at its inventory, the whole game headless in map 113: the
// consumables tab, the potion quick slot, a potion drunk, an accessory taken off and put
// back, a take-off refused at capacity, and the worn list and stats kept across a map
// change and a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/maps/MapManager.h"
#include "field/stats/Stat.h"
#include "tests/game/InventoryRig.h"

namespace {

using testing_support::InventoryRig;

constexpr int kEarring = 7;  // the first accessory part; the starter's adds critical rate 1

std::vector<std::string> Uids(const tables::EquipmentList& list) {
  std::vector<std::string> uids;
  for (const auto& e : list) uids.push_back(e->uid);
  return uids;
}

struct Stats {
  int attack, defense, hitRate, hp, mp, crit;
  float speed, jump, evasion, exp, drop;
  bool operator==(const Stats&) const = default;
};
Stats Now() {
  const field::Stat& s = *field::Stat::Instance();
  return {s.attack, s.defense, s.hitRate, s.hp,  s.mp,  s.crit_Rate,
          s.speed,  s.jump,    s.evasion, s.exp, s.drop};
}

// The first run, up to the map change; what it left for the restart.
struct FirstRun {
  std::shared_ptr<storage::MemoryPreferences> prefs;
  Stats dressed{};
  std::vector<std::string> inventory, worn;
};

void PlayTheFirstRun(FirstRun& out) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  out.prefs = g.prefs;
  ASSERT_EQ(g.worn().size(), 10u);
  g.Frame();
  const Stats dressed = Now();

  g.inventory().Open();
  g.inventory().TabClick(2);
  ASSERT_EQ(g.Shown().size(), 3u) << "HP and MP potions and return scrolls";
  for (items::Slot* cell : g.Shown()) {
    EXPECT_EQ(cell->consumeInfo->quantity, 100);
    EXPECT_EQ(cell->object().children()[2]->GetComponent<ui::Text>()->text, "100");
  }

  // The HP potion is bound from the start: the first press unbinds it.
  InventoryRig::Tap(*g.Shown()[0]);
  ASSERT_EQ(g.panel().consumeInfo->id, 2010000);
  InventoryRig::Press(g.panel().buttonPotionEquip);
  EXPECT_EQ(g.db().slot->hpPotion, 0);
  InventoryRig::Press(g.panel().buttonPotionEquip);
  EXPECT_EQ(g.db().slot->hpPotion, 2010000);
  EXPECT_EQ(g.Said(3), (std::vector<std::string>{InventoryRig::Message("etc_UnequipPotion"),
                                                 InventoryRig::Message("etc_EquipPotion")}));
  g.panel().Back();

  InventoryRig::Tap(*g.Shown()[1]);
  ASSERT_EQ(g.panel().consumeInfo->id, 2020000);
  int saves = g.saves();
  InventoryRig::Press(g.panel().buttonPotionEquip);  // unbind and bind again: two saves
  InventoryRig::Press(g.panel().buttonPotionEquip);
  EXPECT_EQ(g.saves(), saves + 2);
  g.Said(3);
  saves = g.saves();
  g.panel().Using();
  EXPECT_EQ(g.Held(2020000), 99);
  EXPECT_EQ(g.saves(), saves + 1) << "one save";
  g.panel().Back();

  // The earring off with cells free: last in the inventory, the stats a frame later.
  const auto earring = g.WornPart(kEarring);
  g.TapWorn(kEarring);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.items().equipmentInfo.back(), earring);
  EXPECT_EQ(g.WornPart(kEarring), nullptr);
  g.Frame();
  EXPECT_EQ(Now().crit, dressed.crit - 1);
  g.TapInGrid(earring->uid, 1);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(kEarring), earring);
  g.Frame();
  EXPECT_EQ(Now(), dressed);

  // At capacity the take-off is refused and nothing moves.
  g.LeaveFreeCells(0);
  const auto inventory = Uids(g.items().equipmentInfo);
  const auto worn = Uids(g.worn());
  g.TapWorn(kEarring);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("max_Inventory")});
  EXPECT_EQ(Uids(g.items().equipmentInfo), inventory);
  EXPECT_EQ(Uids(g.worn()), worn);
  g.panel().Back();
  g.inventory().Back();

  // A map change, then a restart before the inventory is ever opened.
  field::MapManager::Instance()->Transport(100, 0);
  ASSERT_TRUE(g.StepUntilScene("Map00100"));
  g.Frame(2);
  EXPECT_EQ(Now(), dressed);
  EXPECT_EQ(Uids(g.worn()), worn);
  out = {g.prefs, dressed, inventory, worn};
}

TEST(InventoryRun, ANewCharactersFirstGoAtItsInventoryAndWhatItKeeps) {
  FirstRun first;
  PlayTheFirstRun(first);
  ASSERT_TRUE(first.prefs && !HasFatalFailure());
  // The game started again, the inventory never opened.
  testing_support::GameHarness again(first.prefs);
  ASSERT_NE(again.EnterMap({.level = 12, .map = 100}), nullptr);
  again.runner.Step(2);
  EXPECT_EQ(Uids(again.db().slot->equipInfo), first.worn);
  EXPECT_EQ(Now(), first.dressed);
  EXPECT_EQ(Uids(again.items().equipmentInfo), first.inventory);
}

}  // namespace
