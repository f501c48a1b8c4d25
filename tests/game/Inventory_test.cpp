// The inventory window as a player meets it: the capacity and the cells made at start,
// the grid of each tab, the counter and the full badge, and the expansion window with
// its price and its cap of 20, tested again at the purchase.
#include <gtest/gtest.h>

#include <string>

#include "core/screens/GameColor.h"
#include "core/screens/Menu.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "scenes/ItemCell.h"
#include "tests/game/InventoryRig.h"
#include "tests/support/FakeBackend.h"

namespace {

using testing_support::InventoryRig;

// The shipped slot table: 40 cells, 5 more per expansion, the first for 100 cash.
constexpr int kBase = 40, kStep = 5, kFirstCost = 100;

TEST(Inventory, CapacityCellsMadeAtStartAndThePriceFollowTheExpansions) {
  // Capacity grows by 5 for a bought or granted expansion alike, while the cells made ahead grow
  // by 20 for a bought one and 30 for a granted one. With 2 bought and 1 granted that is 40 + 15 =
  // 55 cells of room and 40 + 40 + 30 = 110 made ahead. The price counts bought ones only: the
  // third costs 3 * 100 = 300 in spite of the granted one.
  struct Case {
    int bought, granted;
    int capacity, prebuilt;
    const char* window;  // "" when it does not open
    const char* price;
  } cases[] = {
      {0, 0, kBase, kBase, "40 -> 45", "100"},
      {2, 1, kBase + 3 * kStep, kBase + 2 * 20 + 30, "55 -> 60", "300"},
      {19, 0, kBase + 19 * kStep, kBase + 19 * 20, "135 -> 140", "2000"},
      {20, 4, kBase + 24 * kStep, kBase + 20 * 20 + 4 * 30, "", ""},
      // A damaged save's count: the start makes no more than the most cells.
      {1000000, 0, kBase + 1000000 * kStep, items::Inventory::kMostPrebuilt, "", ""},
  };
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  // The pool was made on entering the map with no expansions. The loop below changes the counts
  // afterwards and does not expect this pool to be remade.
  EXPECT_EQ(g.inventory().cells.size(), static_cast<size_t>(kBase)) << "made at start";
  EXPECT_EQ(g.inventory().prebuiltCount, kBase);
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.bought) + " bought, " + std::to_string(c.granted);
    g.db().slotExpand = c.bought;
    g.db().slotPackage = c.granted;
    // The counts are written straight into the database, so a frame has to pass before slotSize is
    // compared.
    g.Frame();
    EXPECT_EQ(g.inventory().slotSize, c.capacity) << what;
    // Free plus used gives the capacity whatever the inventory holds, so the starting potions need
    // no allowance.
    EXPECT_EQ(g.items().FreeCells() + g.items().UsedCells(), c.capacity)
        << what << ": the store's room checks read the same capacity";
    // The static function works the number out from the counts as they are now, unlike
    // prebuiltCount, which was checked above for the pool made at entry.
    EXPECT_EQ(items::Inventory::PrebuiltCount(), c.prebuilt) << what;
    g.buy().Open_Slot();
    // With 20 or more bought, the window stays shut and the player gets the message instead. There
    // is nothing to close, so the row ends here.
    if (*c.window == '\0') {
      EXPECT_FALSE(InventoryRig::Open(g.buy())) << what;
      EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("max_Slot")}) << what;
      continue;
    }
    EXPECT_TRUE(InventoryRig::Open(g.buy())) << what;
    EXPECT_EQ(g.buy().sizeText->text, c.window) << what;
    EXPECT_EQ(g.buy().costText->text, c.price) << what;
    // Closed for the sake of the next row: left open, it would make the check that a capped row
    // opens nothing fail.
    g.buy().Close();
  }
}

// Signed in, with analytics on a fake backend.
std::shared_ptr<testing_support::FakeBackend> Analytics(InventoryRig& g) {
  auto backend = std::make_shared<testing_support::FakeBackend>(g.world().dispatcher());
  engine::Object* account = g.world().CreateObject("Online_Auth");
  // The account object is switched off before the component is added, and its uid is then filled
  // in by hand to match the backend's current user.
  account->SetActive(false);
  auto* auth = account->AddComponent<online::Online_Auth>();
  auth->uid = "player-1";
  backend->currentUser = services::User{"player-1", "", false};
  auto* log = g.world().CreateObject("Online_Log")->AddComponent<online::Online_Log>();
  log->analytics = backend;
  log->auth = auth->ref<online::Online_Auth>();
  // Steps a frame with the log's backend and account both set, before the caller does anything
  // worth logging. The backend is returned so that the test can read the recorded events.
  g.Frame();
  return backend;
}

TEST(Inventory, ABuyTestsTheCapAndThePriceAgainAtThePurchase) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto backend = Analytics(g);
  g.db().cash = 5000;

  // Open at 19; the 20th is bought elsewhere before this window's button is pressed.
  g.db().slotExpand = 19;
  g.buy().Open_Slot();
  // Changed behind the open window. The cash of 5000 would cover a further expansion, so only the
  // cap can be the reason for the refusal.
  g.db().slotExpand = 20;
  int saves = g.saves();
  g.buy().Buy_Slot();
  EXPECT_EQ(g.db().cash, 5000);
  EXPECT_EQ(g.db().slotExpand, 20);
  // A refused purchase writes no save, just as it takes no cash and adds no expansion.
  EXPECT_EQ(g.saves(), saves);
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("max_Slot")});

  // Shown at 300 for the 3rd; two more bought meanwhile: the 5th costs 500.
  g.db().slotExpand = 2;
  g.buy().Open_Slot();
  EXPECT_EQ(g.buy().costText->text, "300");
  g.db().slotExpand = 4;
  // 499 covers the 300 still on the label but not the current price of (4 + 1) * 100 = 500. A
  // purchase that trusted the label would go through here.
  g.db().cash = 499;
  g.buy().Buy_Slot();
  EXPECT_EQ(g.db().cash, 499) << "short of the price as it is now";
  EXPECT_EQ(g.db().slotExpand, 4);
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("notEnough_Cash")});
  EXPECT_TRUE(InventoryRig::Open(g.buy())) << "a refusal leaves the window open";

  // The window is still open from the refusal, so the same button is tried again: 800 - 500 leaves
  // 300, and the count goes from 4 to 5.
  g.db().cash = 800;
  saves = g.saves();
  g.buy().Buy_Slot();
  EXPECT_EQ(g.db().cash, 300);
  EXPECT_EQ(g.db().slotExpand, 5);
  EXPECT_EQ(g.saves(), saves + 1);
  // No frame has been stepped since the purchase, so the new capacity of 65 must already be in
  // place when Buy_Slot returns.
  EXPECT_EQ(g.inventory().slotSize, kBase + 5 * kStep);
  EXPECT_EQ(g.items().FreeCells() + g.items().UsedCells(), kBase + 5 * kStep);
  EXPECT_FALSE(InventoryRig::Open(g.buy()));
  EXPECT_EQ(g.Said(), std::vector<std::string>{InventoryRig::Message("success_Buy")});
  // Fatal because the first event is read next. A total of one also shows that the two refusals
  // above logged nothing.
  ASSERT_EQ(backend->events.size(), 1u);
  const auto& spend = backend->events[0];
  // Finds a parameter by name, so the order in which they were logged does not matter. A missing
  // one gives a default variant, which holds a string and so cannot equal the int64_t values
  // expected below.
  auto param = [&](const std::string& name) {
    for (const auto& p : spend.parameters)
      if (p.name == name) return p.value;
    return std::variant<std::string, int64_t>{};
  };
  EXPECT_EQ(param("before"), (std::variant<std::string, int64_t>{int64_t{800}}));
  EXPECT_EQ(param("after"), (std::variant<std::string, int64_t>{int64_t{300}}));
  // The value logged is the price paid, 500, which is also the difference between before and
  // after.
  EXPECT_EQ(param("value"), (std::variant<std::string, int64_t>{int64_t{5 * kFirstCost}}));
}

TEST(Inventory, EachTabShowsOneCellPerRecordInListOrder) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  items::ItemDatabase& store = g.items();
  store.EquipmentStaticAdd(1011001);
  store.EquipmentStaticAdd(1021000);
  store.EtcAdd(3010000, 5);
  // The new character: no equipment in the inventory, three consumable stacks.
  std::vector<std::string> all;
  // Joined in the order equipment, consumables, other items: 2 + 3 + 1 = 6 uids. The order is part
  // of the check, since tab 0 must show this very sequence.
  for (const auto& e : store.equipmentInfo) all.push_back(e->uid);
  for (const auto& s : store.consumeInfo) all.push_back(s->uid);
  for (const auto& s : store.etcInfo) all.push_back(s->uid);
  g.inventory().Open();
  struct Case {
    int tab;
    // Tab 2, for example, starts at index 2 and takes 3, which are the consumable stacks behind
    // the two pieces of equipment.
    size_t first, count;  // a run of `all`
  } cases[] = {{0, 0, 6}, {1, 0, 2}, {2, 2, 3}, {3, 5, 1}};
  for (const auto& c : cases) {
    g.inventory().TabClick(c.tab);
    std::vector<std::string> shown;
    for (items::Slot* cell : g.Shown()) shown.push_back(InventoryRig::UidOf(*cell));
    EXPECT_EQ(shown,
              std::vector<std::string>(all.begin() + c.first, all.begin() + c.first + c.count))
        << "tab " << c.tab;
    EXPECT_EQ(g.inventory().nowInventory, c.tab);
    for (int t = 0; t < items::Inventory::kTabs; ++t) {
      auto* image = g.inventory().tab[static_cast<size_t>(t)]->GetComponent<ui::Image>();
      // The chosen tab's image is opaque and the others fully transparent; all the buttons are
      // checked on each pass, so a highlight left over from the previous tab is caught.
      EXPECT_FLOAT_EQ(image->color.a, t == c.tab ? 1 : 0) << "tab " << c.tab << ", button " << t;
    }
  }

  // Past the pool: it grows, and the other cells stay pooled and hidden.
  for (int i = 0; i < 60; ++i) store.EquipmentStaticAdd(1011000);
  // 2 + 60 records need more than the 40 cells made at start. The pool may grow by more than is
  // needed, hence the "at least" on its size and the exact count on the cells shown.
  g.inventory().TabClick(1);
  EXPECT_EQ(g.Shown().size(), 62u);
  EXPECT_GE(g.inventory().cells.size(), 62u);
  g.inventory().TabClick(3);
  EXPECT_EQ(g.Shown().size(), 1u);

  // A tab change scrolls the grid back to its top.
  g.inventory().TabClick(1);
  g.inventory().grid->Arrange();  // as the drawing's layout pass does
  g.inventory().grid->SetScrollOffset(200);
  // Makes sure the offset really took hold; with a grid still at 0 the check after the tab change
  // would pass by itself.
  ASSERT_GT(g.inventory().grid->scrollOffset(), 0);
  g.inventory().TabClick(2);
  EXPECT_FLOAT_EQ(g.inventory().grid->scrollOffset(), 0);
}

// The children of a cell are found by position: 0 is the grade's coloured image, 1 the icon, 2 the
// count or level text, 3 the enchant text and 4 the lock mark. Adding or moving a child in the
// cell breaks these indices. The child asked for must hold a Text.
const std::string& CellText(const items::Slot& cell, size_t child) {
  return cell.object().children()[child]->GetComponent<ui::Text>()->text;
}

TEST(Inventory, ACellShowsCountsByItsKindAndLevelsEnchantAndLockOfEquipment) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  engine::Object* holder = g.world().CreateObject("Holder");
  // A display cell leaves out a count of 1 and an inventory cell writes it; both show 5 and both
  // are blank at 0. A worn cell does not touch the text for a stack at all.
  struct Stack {
    int kind, quantity;
    const char* shown;
  } stacks[] = {
      {items::Slot::kDisplay, 1, ""},       {items::Slot::kInventory, 1, "1"},
      {items::Slot::kDisplay, 5, "5"},      {items::Slot::kInventory, 5, "5"},
      {items::Slot::kDisplay, 0, ""},       {items::Slot::kInventory, 0, ""},
      {items::Slot::kWorn, 5, "as it was"},
  };
  for (const auto& c : stacks) {
    items::Slot* cell = scenes::CreateItemCell(holder, "Cell", {}, 80);
    cell->slotNum = c.kind;
    // A marker put in beforehand tells a text that was cleared from one that was left alone: the
    // first reads "", the second still "as it was".
    cell->object().children()[2]->GetComponent<ui::Text>()->text = "as it was";
    cell->consumeInfo = std::make_shared<tables::ConsumeInfo>(2010000, "", c.quantity);
    cell->Refresh();
    EXPECT_EQ(CellText(*cell, 2), c.shown) << "kind " << c.kind << ", " << c.quantity;
    EXPECT_EQ(CellText(*cell, 3), "");
    EXPECT_FALSE(cell->object().children()[4]->activeSelf());
  }
  struct Equipment {
    const char* what;
    int transcendence, enchant, locks;
    const char *level, *plus;
  } equipment[] = {{"levelled, enchanted and locked", 2, 7, 1, "Lv.2", "+7"},
                   {"none of them", 0, 0, 0, "", ""}};
  for (const auto& c : equipment) {
    // Unlike counts, the marks of equipment must come out the same in all three kinds of cell.
    for (int kind : {items::Slot::kDisplay, items::Slot::kInventory, items::Slot::kWorn}) {
      items::Slot* cell = scenes::CreateItemCell(holder, "Cell", {}, 80);
      cell->slotNum = kind;
      // The numbers go in by position: locks, enchant, then the grade 2 that the colour check
      // below relies on, then transcendence. Swapping two of them would still compile.
      cell->equipmentInfo = std::make_shared<tables::EquipmentInfo>(
          1011300, "", c.locks, c.enchant, 2, c.transcendence, 0,
          std::vector<tables::EquipmentOption>{});
      cell->Refresh();
      EXPECT_EQ(CellText(*cell, 2), c.level) << c.what << ", kind " << kind;
      EXPECT_EQ(CellText(*cell, 3), c.plus) << c.what << ", kind " << kind;
      EXPECT_EQ(cell->object().children()[4]->activeSelf(), c.locks != 0) << c.what;
      // Tier 3, grade 2.
      EXPECT_EQ(cell->object().GetComponent<ui::Image>()->color,
                core::GameColor::LevelColor_Slot(3).ToColor());
      EXPECT_EQ(cell->object().children()[0]->GetComponent<ui::Image>()->color,
                core::GameColor::UpgradeColor_Slot(2).ToColor());
      EXPECT_EQ(cell->object().children()[1]->GetComponent<ui::Image>()->sprite.path,
                "Item/1011300");
    }
  }
}

TEST(Inventory, TheFullBadgeAndTheCounterFollowTheUsedCellsOpenOrClosed) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto* menu = g.world().FindObjectOfType<core::Menu>();
  // Fills the inventory to one short of its 40 cells, so the single item added below is what
  // crosses the line.
  g.LeaveFreeCells(1);
  g.Frame();
  EXPECT_FALSE(g.inventory().full);
  EXPECT_FALSE(g.inventory().red->activeSelf());
  g.items().EquipmentStaticAdd(1011000);
  g.Frame(2);
  EXPECT_TRUE(g.inventory().full) << "at capacity, the window closed";
  EXPECT_TRUE(g.inventory().red->activeSelf());
  EXPECT_TRUE(menu->red->activeSelf()) << "the closed menu says so too";

  g.inventory().Open();
  g.Frame();
  const ui::Text& counter = *g.inventory().slotCount;
  // Used cells over capacity. The text turns red from the moment the two are equal, not only once
  // the capacity is passed.
  EXPECT_EQ(counter.text, "40 / 40");
  EXPECT_EQ(counter.color, (engine::Color{1, 0, 0, 1}));
  g.items().EquipmentStaticAdd(1011000);  // added without a room test: above capacity
  g.Frame();
  EXPECT_EQ(counter.text, "41 / 40");
  // No tab was clicked since the item was added: the open window picks up the new record on a
  // frame and shows one more cell than the capacity.
  EXPECT_EQ(g.Shown().size(), 41u) << "every record has its cell";
  EXPECT_TRUE(g.inventory().full);

  // Drops the last two records straight from the list. 41 - 2 = 39 is one below capacity, so the
  // badge, the flag and the red text must all go back.
  g.items().equipmentInfo.resize(g.items().equipmentInfo.size() - 2);
  g.Frame();
  EXPECT_EQ(counter.text, "39 / 40");
  EXPECT_EQ(counter.color, (engine::Color{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1}));
  EXPECT_FALSE(g.inventory().full);
  EXPECT_FALSE(g.inventory().red->activeSelf());
}

TEST(Inventory, TheBackButtonClosesAndOpeningClosesTheItemPanel) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  // The tap opens the inventory first and then the item panel, so both windows are open from here
  // on.
  g.TapInGrid(g.Stack(2010000)->uid);
  ASSERT_TRUE(InventoryRig::Open(g.panel()));
  // The inventory is open already, and calling Open again must still close the panel without
  // closing the inventory itself.
  g.inventory().Open();
  EXPECT_FALSE(InventoryRig::Open(g.panel()));
  EXPECT_TRUE(InventoryRig::Open(g.inventory()));
  // Goes through the window's own button instead of calling Back(), so the button's wiring is
  // tested as well.
  g.inventory().object().FindChild("Back")->GetComponent<ui::Button>()->Click();
  EXPECT_FALSE(InventoryRig::Open(g.inventory()));
}

}  // namespace
