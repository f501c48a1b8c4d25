// The item panel as a player meets it: the buttons by cell kind, item kind and id range;
// using potions, scrolls and boxes with their refusals; the potion quick slot, the lock
// and merging stacks; the stack it shows kept from the potion buttons; and a saved item
// whose id has no table row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameManager.h"
#include "core/screens/GameColor.h"
#include "field/controls/Controller.h"
#include "field/controls/ControllerPotion.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "platform/ui/Image.h"
#include "scenes/ItemCell.h"
#include "tests/game/InventoryRig.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using testing_support::InventoryRig;

// The names of the panel's buttons shown now.
std::set<std::string> ShownButtons(items::ItemPanel& panel) {
  // A set, so the order of the children doesn't matter and one comparison reports both a missing
  // button and one too many. Only direct children are looked at, each by its own flag: a button
  // counts as shown even while the group around it is hidden, which is why the group is checked
  // apart.
  std::set<std::string> shown;
  for (const auto& child : panel.buttonBottomGroup->children())
    if (child->activeSelf()) shown.insert(child->name);
  return shown;
}

// One rig serves every case, so the items pile up from case to case and each branch has to find
// the one it has just added. Only the cell and the id differ: the same weapon 1011001 can be sold,
// deleted and extracted from the inventory, but not while it is worn.
TEST(ItemPanel, TheButtonsFollowTheCellKindTheItemKindAndTheIdRange) {
  using Names = std::set<std::string>;
  const Names growth = {"Enchant", "Upgrade", "Refining"};
  struct Case {
    const char* what;
    int id;
    int kind;  // the cell the item is tapped in
    Names shown;
  } cases[] = {
      {"a weapon in the inventory",
       1011001,
       items::Slot::kInventory,
       {"Sell", "Delete", "Lock", "Enchant", "Upgrade", "Refining", "Equip", "Extract"}},
      {"an artifact in the inventory",
       1125000,
       items::Slot::kInventory,
       {"Sell", "Delete", "Lock", "Equip", "Extract"}},
      {"a worn weapon",
       1011001,
       items::Slot::kWorn,
       {"Lock", "Enchant", "Upgrade", "Refining", "Equip"}},
      {"a worn artifact", 1125000, items::Slot::kWorn, {"Lock", "Equip"}},
      {"an HP potion", 2010001, items::Slot::kInventory, {"Sell", "Delete", "PotionEquip", "Sort"}},
      {"an MP potion", 2020001, items::Slot::kInventory, {"Sell", "Delete", "PotionEquip", "Sort"}},
      {"a return scroll", 2030000, items::Slot::kInventory, {"Sell", "Delete", "Use", "Sort"}},
      {"a box", 2040001, items::Slot::kInventory, {"Sell", "Delete", "Use", "Sort"}},
      {"an enchant stone", 3010000, items::Slot::kInventory, {"Sell", "Delete", "Sort"}},
      {"loot of 3120000 on",
       3120001,
       items::Slot::kInventory,
       {"Sell", "Delete", "Sort", "SellAll"}},
      {"loot of 3900000 on",
       3900100,
       items::Slot::kInventory,
       {"Sell", "Delete", "Sort", "SellAll"}},
      {"a card just past the loot", 3910100, items::Slot::kInventory, {"Sell", "Delete", "Sort"}},
  };
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  for (const auto& c : cases) {
    items::ItemDatabase& store = g.items();
    if (c.kind == items::Slot::kWorn) {
      const int part = items::EquipmentPart(c.id);
      // Whatever is worn on that part comes off first, so that the tap on the part can only meet
      // the item pushed next.
      std::erase_if(g.worn(), [&](const auto& e) { return items::EquipmentPart(e->id) == part; });
      g.worn().push_back(std::make_shared<tables::EquipmentInfo>(
          c.id, store.NewUid(), 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{}));
      g.TapWorn(part);
    } else if (items::KindOf(c.id) == items::ItemKind::Equipment) {
      // EquipmentAdd hands back the new item, so its uid leads straight to its cell.
      g.TapInGrid(store.EquipmentAdd(c.id)->uid);
    } else if (items::KindOf(c.id) == items::ItemKind::Consumable) {
      store.ConsumeAdd(c.id, 1);
      g.TapInGrid(g.Stack(c.id)->uid);
    } else {
      // A new rig holds no etc items and no etc id appears twice among the cases, so the last
      // record is the one just added.
      store.EtcAdd(c.id, 1);
      g.TapInGrid(store.etcInfo.back()->uid);
    }
    // Fatal, because the button checks below say nothing about a panel that didn't open.
    ASSERT_TRUE(InventoryRig::Open(g.panel())) << c.what;
    g.Frame();
    EXPECT_EQ(ShownButtons(g.panel()), c.shown) << c.what;
    EXPECT_TRUE(g.panel().buttonBottomGroup->activeSelf()) << c.what;
    EXPECT_FALSE(g.panel().buttonTranscendence->activeSelf()) << c.what;
    // Closed again, so that the next case's open panel can only come from its own tap.
    g.panel().Back();
  }

  // A reward's display cell opens the panel without any action.
  engine::Object* holder = g.world().CreateObject("Holder");
  items::Slot* display = scenes::CreateItemCell(holder, "Reward", {}, 80);
  display->ShowMaterial(3013000, 5);
  // The panel is given the cell directly instead of through a tap. The cell's kind alone decides
  // here: 3013000 is an etc id, yet not even Sell is offered.
  g.panel().Show(*display);
  g.Frame();
  EXPECT_TRUE(ShownButtons(g.panel()).empty());
  EXPECT_FALSE(g.panel().buttonBottomGroup->activeSelf());
  EXPECT_EQ(g.panel().slotNum, items::Slot::kDisplay);

  // A cell without a record, or of id 0, leaves the panel as it was.
  g.panel().Back();
  // The panel is closed at this point, so "as it was" means that it stays closed. The second try
  // has a record with a quantity of 1, which leaves the id 0 as the reason for the refusal.
  display->ClearRecords();
  g.panel().Show(*display);
  EXPECT_FALSE(InventoryRig::Open(g.panel()));
  display->ShowMaterial(0, 1);
  g.panel().Show(*display);
  EXPECT_FALSE(InventoryRig::Open(g.panel()));
}

TEST(ItemPanel, APotionIsTakenOneAtATimeAndTheLastClosesThePanel) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  // Emptied so that the whole gain can be read off: 0 + 10 = 10, with no maximum cutting it short.
  g.db().slot->mp = 0;
  g.TapInGrid(g.Stack(2020000)->uid);
  // Counted after the tap, so that only the use itself can add to it.
  const int saves = g.saves();
  g.panel().Using();
  EXPECT_EQ(g.Held(2020000), 99);
  EXPECT_EQ(g.db().slot->mp, 10) << "the row's amount";
  EXPECT_EQ(g.saves(), saves + 1);
  EXPECT_TRUE(InventoryRig::Open(g.panel())) << "one of several";

  // The record is changed in place and keeps its uid, so the open panel still shows the same
  // stack, now of one. No frame passes between the two uses: the first doesn't hold up the second.
  g.Stack(2020000)->quantity = 1;
  g.panel().Using();
  // A stack used up leaves the list; it doesn't stay behind with a quantity of 0.
  EXPECT_EQ(g.Stack(2020000), nullptr);
  EXPECT_FALSE(InventoryRig::Open(g.panel())) << "the last one";
  EXPECT_TRUE(InventoryRig::Open(g.inventory())) << "the inventory stays";
}

// In each case the panel is opened while the item could be shown as usual, and only then does the
// obstacle arise, so the refusal has to come from Using and not from the opening. The obstacle is
// picked by the text of the case: rewording a label in the table switches its setup off without
// any error.
TEST(ItemPanel, NothingIsUsedDeadWhileTheButtonRestsOrOnceTheStackHasGone) {
  struct Case {
    const char* what;
    int potion;
  } cases[] = {{"dead", 2010000},           {"the HP button resting", 2010000},
               {"the stack gone", 2010000}, {"a potion without its row", 2019999},
               {"a box gone", 2040000},     {"a return scroll gone", items::kReturnScroll}};
  for (const auto& c : cases) {
    InventoryRig g;
    ASSERT_NE(g.hero, nullptr) << c.what;
    g.items().ConsumeAdd(c.potion, 3);
    // Low, so that a potion that worked by mistake would show as a gain.
    g.db().slot->hp = 10;
    std::shared_ptr<tables::ConsumeInfo> stack = g.Stack(c.potion);
    g.TapInGrid(stack->uid);
    const std::string what = c.what;
    if (what == "dead") g.player()->die = true;
    if (what == "the HP button resting")
      field::Controller::Instance()->object().GetComponent<field::ControllerPotion>()->cool[0] =
          true;
    if (what.ends_with("gone")) {
      // The local pointer keeps the erased record alive. The stack added next has the same id but
      // another uid, so a use that searched by id would spend it; the unchanged count shows that
      // the panel goes by the very stack it was opened on.
      std::erase(g.items().consumeInfo, stack);
      g.items().ConsumeAdd(c.potion, 3);  // another stack of the id, not the one shown
    }
    // Taken after the swap above, which itself changes how many are held.
    const int held = g.Held(c.potion), saves = g.saves();
    g.panel().Using();
    EXPECT_EQ(g.Held(c.potion), held) << c.what;
    EXPECT_EQ(g.db().slot->hp, 10) << c.what;
    EXPECT_EQ(g.saves(), saves) << c.what;
    // 113 is the map the rig starts in; a return scroll that worked would have set 100.
    EXPECT_EQ(field::MapManager::Instance()->Target_Map(), 113) << c.what << ": no travel";
    EXPECT_TRUE(InventoryRig::Open(g.panel())) << c.what;
  }
}

// Map 113 is a field map and leads to its town, 100. In the town itself and in 10700 the scroll is
// refused with one message, and both the stack of 100 and the open panel stay.
TEST(ItemPanel, TheReturnScrollLeadsToTheTownOnlyFromAFieldMap) {
  struct Case {
    int map;
    bool used;
  } cases[] = {{113, true}, {100, false}, {10700, false}};
  for (const auto& c : cases) {
    InventoryRig g({.level = 12, .map = c.map});
    ASSERT_NE(g.hero, nullptr) << c.map;
    g.TapInGrid(g.Stack(items::kReturnScroll)->uid);
    g.panel().Using();
    if (!c.used) {
      EXPECT_EQ(g.Held(items::kReturnScroll), 100) << c.map;
      EXPECT_TRUE(InventoryRig::Open(g.panel())) << c.map;
      EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("etc_CantUse")}) << c.map;
      continue;
    }
    EXPECT_EQ(g.Held(items::kReturnScroll), 99);
    EXPECT_FALSE(InventoryRig::Open(g.panel()));
    EXPECT_FALSE(InventoryRig::Open(g.inventory()));
    // The target is set at once, while the scene changes only over the following steps, so both
    // are checked: the request here and the arrival below.
    EXPECT_EQ(field::MapManager::Instance()->Target_Map(), 100);
    EXPECT_TRUE(g.StepUntilScene("Map00100"));
  }
}

// The scroll only opens the way to the world map, so both scrolls are still held whether it worked
// or not. The outcome shows elsewhere: from 113 the flag is set and both panels close, from 10700
// the flag stays off, the panels stay open and the refusal is said.
TEST(ItemPanel, TheTeleportScrollOpensTheWorldMapAndIsNotSpentThere) {
  for (int map : {113, 10700}) {
    InventoryRig g({.level = 12, .map = map});
    ASSERT_NE(g.hero, nullptr) << map;
    // The run-wide flags live in the start-up scene, which the harness skips.
    auto* game = g.world().CreateObject("GameManager")->AddComponent<core::GameManager>();
    g.items().ConsumeAdd(items::kTeleportScroll, 2);
    g.TapInGrid(g.Stack(items::kTeleportScroll)->uid);
    g.panel().Using();
    EXPECT_EQ(g.Held(items::kTeleportScroll), 2) << map;
    // The one value that splits the two outcomes: the flag must equal it, and the two panels must
    // be its opposite.
    const bool field = map == 113;
    EXPECT_EQ(game->scrollTeleport, field) << map;
    EXPECT_EQ(InventoryRig::Open(g.panel()), !field) << map;
    EXPECT_EQ(InventoryRig::Open(g.inventory()), !field) << map;
    if (!field) {
      EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("etc_CantUse")});
    }
  }
}

// The box is taken only once its opening has granted: a full inventory, the soul cap or
// a box without rows keeps it with nothing saved.
TEST(ItemPanel, ABoxIsTakenOnlyOnceItsOpeningHasGranted) {
  // The stages share one rig and build on each other: the two boxes survive both refusals, then go
  // one by one, 2, 2, 2, 1, 0. Moving a stage changes the counts the later ones expect.
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  g.items().ConsumeAdd(2040000, 2);
  g.TapInGrid(g.Stack(2040000)->uid);

  g.LeaveFreeCells(0);
  int saves = g.saves();
  g.panel().Using();
  EXPECT_EQ(g.Held(2040000), 2) << "a full inventory";
  EXPECT_EQ(g.saves(), saves);
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("max_Inventory")});
  // Emptying the equipment frees the cells filled above, so that the next refusal can't be due to
  // a full inventory.
  g.items().equipmentInfo.clear();

  // The first row of box 2040000 is the soul, 1 to 3 of it.
  auto draws = testing_support::ItemDraws(g.world());
  // Two below the cap with 3 drawn would end one above it. The soul must stay at the cap - 2: the
  // grant is refused whole and not trimmed to the 2 that would still fit.
  g.db().soul = core::Database::kSoulCap - 2;
  draws.Floats({1}).Ints({3});
  saves = g.saves();
  g.panel().Using();
  EXPECT_EQ(g.Held(2040000), 2) << "the soul cap";
  EXPECT_EQ(g.db().soul, core::Database::kSoulCap - 2);
  EXPECT_EQ(g.saves(), saves);
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("max_Soul")});

  // The same draws as in the refused opening, now with room: 0 + 3 = 3. Only the soul held before
  // differs, so the cap alone made the refusal.
  g.db().soul = 0;
  draws.Floats({1}).Ints({3});
  g.panel().Using();
  EXPECT_EQ(g.db().soul, 3);
  EXPECT_EQ(g.Held(2040000), 1) << "granted, then taken";
  // How many saves a granted opening makes is left open; the refusals, in contrast, must make
  // none.
  EXPECT_GT(g.saves(), saves);
  EXPECT_TRUE(InventoryRig::Open(g.panel())) << "one box left";
  draws.Floats({1}).Ints({1});
  g.panel().Using();
  EXPECT_EQ(g.Held(2040000), 0);
  EXPECT_FALSE(InventoryRig::Open(g.panel())) << "the last box";
  // Every draw came from the script. One outside it would leave the amounts above to chance.
  EXPECT_EQ(draws.unscripted(), 0);

  // A box the event table has no rows for.
  g.items().ConsumeAdd(2049999, 1);
  g.TapInGrid(g.Stack(2049999)->uid);
  saves = g.saves();
  g.panel().Using();
  EXPECT_EQ(g.Held(2049999), 1);
  EXPECT_EQ(g.saves(), saves);
}

// The three stacks hold 120 + 200 + 90 = 410, which at 200 a stack makes 200, 200 and 10. The
// merged stacks are new records at the end of the list, so a stack of another id that stood behind
// them ends up in front.
TEST(ItemPanel, MergingStacksOf120And200And90GivesTwoFullStacksAndTenWithNewUids) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto& stacks = g.items().consumeInfo;
  const int id = 2010001;
  std::set<std::string> before;
  // Put into the list directly, so that they stand apart in exactly these sizes, which adding by
  // id need not give.
  for (int n : {120, 200, 90}) {
    stacks.push_back(std::make_shared<tables::ConsumeInfo>(id, g.items().NewUid(), n));
    before.insert(stacks.back()->uid);
  }
  g.items().ConsumeAdd(2020001, 5);  // another id after them
  // With the other id last, the end of the list reads 120, 200, 90, 5, so the third from the end
  // is the full stack of 200. The merge takes in the stack before the tapped one as well as the
  // one after it.
  g.TapInGrid(stacks[stacks.size() - 3]->uid, 2);
  const int saves = g.saves();
  g.panel().Sort();
  EXPECT_FALSE(InventoryRig::Open(g.panel()));
  EXPECT_EQ(g.saves(), saves + 1);
  // Fatal, since the indices below subtract from an unsigned size and would wrap around on a
  // shorter list.
  ASSERT_GE(stacks.size(), 4u);
  EXPECT_EQ(stacks[stacks.size() - 4]->id, 2020001) << "the other id keeps its place";
  const int expected[] = {200, 200, 10};
  for (size_t i = 0; i < 3; ++i) {
    const auto& s = stacks[stacks.size() - 3 + i];
    EXPECT_EQ(s->id, id);
    EXPECT_EQ(s->quantity, expected[i]);
    EXPECT_EQ(before.count(s->uid), 0u) << "a new uid";
  }
  // Held adds up all stacks of the id: nothing was lost or gained by the merge.
  EXPECT_EQ(g.Held(id), 410);

  // Merging from a selection gone stale changes nothing.
  const auto kept = stacks;
  g.panel().Sort();
  EXPECT_EQ(stacks, kept);
}

TEST(ItemPanel, ThePotionButtonBindsAndUnbindsAndTheLockToggles) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  ASSERT_EQ(g.db().slot->hpPotion, 2010000) << "bound from the start";
  g.TapInGrid(g.Stack(2010000)->uid);
  int saves = g.saves();
  // The same button works both ways: 2010000 is bound at first, so the first press clears the slot
  // to 0 and the second binds the potion again. Each press saves once.
  InventoryRig::Press(g.panel().buttonPotionEquip);
  EXPECT_EQ(g.db().slot->hpPotion, 0);
  InventoryRig::Press(g.panel().buttonPotionEquip);
  EXPECT_EQ(g.db().slot->hpPotion, 2010000);
  EXPECT_EQ(g.db().slot->mpPotion, 2020000) << "the other slot untouched";
  EXPECT_EQ(g.saves(), saves + 2);
  EXPECT_EQ(g.Said(3), (std::vector<std::string>{InventoryRig::Message("etc_UnequipPotion"),
                                                 InventoryRig::Message("etc_EquipPotion")}));

  auto item = g.items().EquipmentAdd(1011001);
  g.TapInGrid(item->uid);
  saves = g.saves();
  InventoryRig::Press(g.panel().buttonLock);
  EXPECT_EQ(item->locks, 1);
  // The lock has to reach the stored save and not just the record in memory.
  EXPECT_NE(g.prefs->GetString("data"), "");
  InventoryRig::Press(g.panel().buttonLock);
  EXPECT_EQ(item->locks, 0);
  EXPECT_EQ(g.saves(), saves + 2);
  // An item no longer owned is not locked.
  std::erase(g.items().equipmentInfo, item);
  g.panel().LockUnLock();
  EXPECT_EQ(item->locks, 0);
  EXPECT_EQ(g.saves(), saves + 2);
}

// While the panel shows a stack, the potion buttons leave it; once closed they use it.
TEST(ItemPanel, ThePotionButtonsLeaveTheStackThePanelShows) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  // This is the potion bound to the HP button from the start, in a single stack of 100. With that
  // stack on show the button has nothing else to take, so the count must stand still.
  const std::string uid = g.Stack(2010000)->uid;
  g.TapInGrid(uid);
  EXPECT_EQ(g.panel().ShownStack(), uid);
  field::Controller::Instance()->HpPotionUse();
  EXPECT_EQ(g.Held(2010000), 100);
  g.panel().Back();
  EXPECT_EQ(g.panel().ShownStack(), "");
  field::Controller::Instance()->HpPotionUse();
  EXPECT_EQ(g.Held(2010000), 99);
}

// So does the death protection: the stack on show stays, and the penalty falls.
TEST(ItemPanel, TheDeathProtectionLeavesTheStackThePanelShows) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  const int protection = field::PlayerCalc::kDeathProtection;
  g.items().EtcAdd(protection, 1);
  g.TapInGrid(g.items().etcInfo.back()->uid, 3);
  // Something to lose, so that the penalty can be seen. How large it is stays open; only a fall
  // below 100 is asked for.
  g.db().slot->exp = 100;
  g.player()->Die();
  ASSERT_EQ(g.items().etcInfo.size(), 1u) << "kept while shown";
  EXPECT_LT(g.db().slot->exp, 100);
  g.panel().Back();
  // The first death left the flag set and took experience. Both are put back, so that the second
  // death differs only in the closed panel: now the item goes and the 100 stay.
  g.player()->die = false;
  g.db().slot->exp = 100;
  g.player()->Die();
  EXPECT_TRUE(g.items().etcInfo.empty()) << "taken once the panel is closed";
  EXPECT_EQ(g.db().slot->exp, 100);
}

// A saved item whose id has no table row: drawn plain, shown without stats or price,
// offered for discard, and worn without harm.
TEST(ItemPanel, AnItemWithoutATableRowIsShownPlainAndStillHandled) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto item = g.items().EquipmentAdd(1019999);
  // An upgrade that would normally colour the cell. The checks below still expect the colours of
  // level 0 and upgrade 0, so without a row the item's own upgrade isn't drawn either.
  item->upgrade = 3;
  g.inventory().Open();
  g.inventory().TabClick(1);
  // The item was added last, so its cell is the last one shown; the next check makes sure of it
  // before the colours are read.
  items::Slot* cell = g.Shown().back();
  ASSERT_EQ(cell->equipmentInfo, item);
  EXPECT_EQ(cell->object().GetComponent<ui::Image>()->color,
            core::GameColor::LevelColor_Slot(0).ToColor());
  // The cell's children are read by position: the upgrade frame is the first and the icon the
  // second. A new child in front of them would shift these checks.
  EXPECT_EQ(cell->object().children()[0]->GetComponent<ui::Image>()->color,
            core::GameColor::UpgradeColor_Slot(0).ToColor());
  const auto* icon = cell->object().children()[1]->GetComponent<ui::Image>();
  // No sprite and an alpha of 0: the icon is invisible and doesn't show as a blank square.
  EXPECT_TRUE(icon->sprite.empty());
  EXPECT_FLOAT_EQ(icon->color.a, 0);

  InventoryRig::Tap(*cell);
  g.Frame();
  EXPECT_EQ(g.panel().info_1->text, "");
  EXPECT_EQ(g.panel().price->text, "");
  EXPECT_FALSE(g.panel().priceIcon->activeSelf());
  EXPECT_TRUE(ShownButtons(g.panel()).count("Delete"));
  InventoryRig::Press(g.panel().buttonEquipUnequip);
  // The part worn is known without a table row: it landed on part 1.
  EXPECT_EQ(g.WornPart(1), item);
  g.Frame(2);  // the stats skip it
}

}  // namespace
