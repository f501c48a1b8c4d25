// Equipping as a player does it from the item panel: putting on, swapping and taking
// off, the lock that does not hold an item back, a full inventory, a selection gone
// stale, the worn cells, the stats of the next frame, and the lists kept apart over a
// long run of moves.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "field/stats/Stat.h"
#include "field/stats/StatInputs.h"
#include "platform/ui/Image.h"
#include "tests/game/InventoryRig.h"

namespace {

using testing_support::InventoryRig;

constexpr int kCloak = 1080000;   // part 8, worn from the start
constexpr int kCloak2 = 1080001;  // another of part 8

TEST(Equipment, ASwapTradesPlacesAndKeepsTheUsedCells) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  const auto old = g.WornPart(8);
  ASSERT_TRUE(old && old->id == kCloak);
  // Items are added on both sides of the cloak, so it is not the last one. The old cloak then has
  // to go to the end and cannot pass by merely taking the new one's place.
  g.items().EquipmentAdd(1011001);
  auto cloak = g.items().EquipmentAdd(kCloak2);
  g.items().EquipmentAdd(1021001);
  // One item leaves the inventory and one enters, so a swap needs no free cell and the count stays
  // as it was.
  const int used = g.items().UsedCells();
  const size_t wornCount = g.worn().size();
  g.TapInGrid(cloak->uid);
  // Read after the tap, so that only the press is counted.
  const int saves = g.saves();
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(8), cloak);
  EXPECT_EQ(g.worn().back(), cloak) << "worn in the order put on";
  EXPECT_EQ(g.worn().size(), wornCount);
  EXPECT_EQ(g.items().equipmentInfo.back(), old) << "the old one at the end of the inventory";
  EXPECT_FALSE(g.InInventory(cloak->uid));
  EXPECT_EQ(g.items().UsedCells(), used);
  EXPECT_EQ(g.saves(), saves + 1);
  EXPECT_FALSE(InventoryRig::Open(g.panel()));
}

TEST(Equipment, TakingOffNeedsAFreeCellAndTheStatsFollowOnTheNextFrame) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  // A frame runs first so that the HP taken as the baseline already includes the worn kit.
  g.Frame();
  field::Stat& stat = *field::Stat::Instance();
  const int hp = stat.hp;
  const auto armour = g.WornPart(5);  // HP 80
  ASSERT_TRUE(armour);

  // With no cell free, taking off is refused. The panel stays open with its selection, which lets
  // the second press below work without another tap.
  g.LeaveFreeCells(0);
  g.TapWorn(5);
  int saves = g.saves();
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(5), armour) << "nothing moves";
  EXPECT_FALSE(g.InInventory(armour->uid));
  EXPECT_EQ(g.saves(), saves);
  EXPECT_TRUE(InventoryRig::Open(g.panel()));
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("max_Inventory")});

  // Frees exactly one cell. The armour is still worn, so the item dropped here is another one.
  g.items().equipmentInfo.pop_back();
  saves = g.saves();
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(5), nullptr);
  EXPECT_EQ(g.items().equipmentInfo.back(), armour);
  EXPECT_EQ(g.saves(), saves + 1);
  // The stats are read only after this frame, because they take up the new list of worn items
  // during it.
  g.Frame();
  EXPECT_EQ(stat.hp, hp - 80);
  EXPECT_EQ(field::StatInputs::Instance()->equipment, g.worn());

  // Part 5 is empty now, so this puts the armour on with nothing to swap out, and the HP must
  // return to the baseline.
  g.TapInGrid(armour->uid);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(5), armour);
  g.Frame();
  EXPECT_EQ(stat.hp, hp);
}

TEST(Equipment, ALockedItemIsPutOnAndTakenOffAndStaysLocked) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto sword = g.items().EquipmentAdd(1011001);
  // The lock is set directly on the item, which then goes through all three routes: swapped in for
  // the starter sword, taken off, and put on with the part empty.
  sword->locks = 1;
  const auto starter = g.WornPart(1);
  g.TapInGrid(sword->uid);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(1), sword) << "swapped in";
  EXPECT_EQ(g.items().equipmentInfo.back(), starter);
  g.TapWorn(1);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(1), nullptr) << "taken off";
  EXPECT_EQ(g.items().equipmentInfo.back(), sword);
  EXPECT_EQ(sword->locks, 1);
  g.TapInGrid(sword->uid);
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  EXPECT_EQ(g.WornPart(1), sword) << "put on";
}

TEST(Equipment, ASelectionGoneStaleMovesNothing) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto sword = g.items().EquipmentAdd(1011001);
  g.TapInGrid(sword->uid);
  // Only the inventory's entry goes; the local pointer keeps the item alive. Equip therefore has
  // to notice that the selected item is no longer in the list, not that it is gone from memory.
  std::erase(g.items().equipmentInfo, sword);  // sold, say, while the selection stayed
  // Both lists are copied, not referenced, so that they can be compared with the live ones after
  // the call.
  const auto worn = g.worn();
  const auto inventory = g.items().equipmentInfo;
  const int saves = g.saves();
  g.equipment().Equip();
  EXPECT_EQ(g.worn(), worn);
  EXPECT_EQ(g.items().equipmentInfo, inventory);
  EXPECT_EQ(g.saves(), saves);
}

TEST(Equipment, TheWornCellsShowEachPartOrItsPlaceholder) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  g.inventory().Open();
  g.Frame();
  // Parts count from 1 and the cells from 0, so part 1 is in equip[0].
  for (int part = 1; part <= items::Equipment::kParts; ++part) {
    items::Slot& cell = *g.equipment().equip[static_cast<size_t>(part - 1)];
    // The icon is found by position as the cell's second child, so reordering the children of a
    // cell breaks this test.
    const auto* icon = cell.object().children()[1]->GetComponent<ui::Image>();
    EXPECT_EQ(cell.equipmentInfo, g.WornPart(part)) << "part " << part;
    const bool worn = part <= 10;  // the starter kit wears parts 1 to 10
    EXPECT_EQ(cell.equipmentInfo != nullptr, worn) << "part " << part;
    const std::string path =
        worn ? items::IconPath(cell.equipmentInfo->id) : "UI/EquipNull_" + std::to_string(part);
    EXPECT_EQ(icon->sprite.path, path) << "part " << part;
    // Opaque white is expected for worn and empty parts alike, so a placeholder is told apart by
    // its sprite and not by a tint.
    EXPECT_EQ(icon->color, (engine::Color{1, 1, 1, 1})) << "part " << part;
  }
}

// A long seeded run of the moves a player can make: no item is ever in both lists, no
// part is worn twice, and no item is lost or made.
TEST(Equipment, AnyRunOfMovesKeepsTheListsApartAndEveryItem) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  for (int id : {1011001, 1021001, 1080001, 1110000, 1110001, 1125000, 1125001, 1070001})
    g.items().EquipmentAdd(id);
  // Holds the uids of everything owned at the start, both carried and worn. Items added later to
  // fill the inventory are not in it, which is how the run tells them apart.
  std::set<std::string> all;
  for (const auto& e : g.items().equipmentInfo) all.insert(e->uid);
  for (const auto& e : g.worn()) all.insert(e->uid);
  // The fixed seed makes a failure repeatable. The raw output of mt19937 is set by the standard,
  // while the library distributions may differ between platforms, so the moves are picked with a
  // plain remainder.
  std::mt19937 draws(18);
  for (int step = 0; step < 400; ++step) {
    const int move = static_cast<int>(draws() % 4);
    auto& inventory = g.items().equipmentInfo;
    // The check for an empty list also keeps the remainder from dividing by zero; such a step
    // simply makes no move.
    if (move == 0 && !inventory.empty()) {
      g.TapInGrid(inventory[draws() % inventory.size()]->uid, 1);
    } else if (move == 1 && !g.worn().empty()) {
      g.TapWorn(items::EquipmentPart(g.worn()[draws() % g.worn().size()]->id));
    } else if (move == 2) {
      g.panel().LockUnLock();
    } else if (move == 3) {
      // Now and then the inventory is full, so a take-off is refused.
      if (draws() % 2)
        g.LeaveFreeCells(0, 1011000);
      else
        std::erase_if(inventory, [&](const auto& e) { return !all.count(e->uid); });
    }
    // An open panel means something is selected, so it is put on or taken off. After a refusal the
    // panel stays open, and a later step may try the same item again.
    if (InventoryRig::Open(g.panel())) g.equipment().Equip();
    std::set<std::string> inInventory, wornUids;
    for (const auto& e : inventory) inInventory.insert(e->uid);
    std::map<int, int> parts;
    // Filler items can be worn too, so they count in these two checks. A part's counter is 1 at
    // its first item and 2 at a second, which fails.
    for (const auto& e : g.worn()) {
      wornUids.insert(e->uid);
      EXPECT_EQ(++parts[items::EquipmentPart(e->id)], 1) << "step " << step << ": a part twice";
      EXPECT_EQ(inInventory.count(e->uid), 0u) << "step " << step << ": in both lists";
    }
    // Only the starting items must survive, since the fillers are erased again along the way.
    for (const auto& uid : all)
      EXPECT_TRUE(inInventory.count(uid) || wornUids.count(uid)) << "step " << step << ": lost";
  }
}

}  // namespace
