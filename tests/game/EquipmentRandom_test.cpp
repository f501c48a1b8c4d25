// The random equipment box, its reward result panel and the currency texts of the main
// interface: the tier bounds, scripted draws, what a purchase spends, credits, counts
// and saves, its refusals, and the texts the panel and the interface show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/screens/Menu.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemIds.h"
#include "items/trade/EquipmentRandom.h"
#include "online/Online_Auth.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/Currency.h"
#include "shop/RandomReward.h"
#include "shop/Shop.h"
#include "tests/game/InventoryRig.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using testing_support::InventoryRig;
using Box = items::EquipmentRandom;

// Adds a signed-in player and a recording backend to the inventory rig. One FakeBackend holds the
// current user and also receives the analytics, so a test reads a purchase's events from
// backend->events and its guide events from guide.
struct BoxRig : InventoryRig {
  std::shared_ptr<testing_support::FakeBackend> backend;
  std::vector<int> guide;

  BoxRig() {
    backend = std::make_shared<testing_support::FakeBackend>(world().dispatcher());
    // The object is set inactive before the component is added, and the uid is filled in by hand.
    // It matches the id of the backend's current user, so both sides name the same player.
    engine::Object* account = world().CreateObject("Online_Auth");
    account->SetActive(false);
    auto* auth = account->AddComponent<online::Online_Auth>();
    auth->uid = "player-1";
    backend->currentUser = services::User{"player-1", "", false};
    auto* log = world().CreateObject("Online_Log")->AddComponent<online::Online_Log>();
    log->analytics = backend;
    log->auth = auth->ref<online::Online_Auth>();
    // The callback captures this, so the rig has to stay at one address for as long as the box may
    // call it. A copied or moved rig would leave the ids going to the old guide.
    box().counters.guidePlus = [this](int id) { guide.push_back(id); };
    Frame();
  }
  // The box and the result panel are looked up on every call and dereferenced unchecked, so both
  // must exist in the loaded scene before a test uses them.
  Box& box() { return *Box::Instance(); }
  shop::RandomReward& reward() { return *shop::RandomReward::Instance(); }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : backend->events) names.push_back(e.name);
    return names;
  }
  // Gives the first parameter of that name and expects it to hold an int64_t; std::get throws for
  // another type, and at() throws when there are too few events. A missing name records a failure
  // and returns -1, which no expected value here equals.
  int64_t Param(size_t event, const std::string& name) {
    for (const auto& p : backend->events.at(event).parameters)
      if (p.name == name) return std::get<int64_t>(p.value);
    ADD_FAILURE() << "no " << name;
    return -1;
  }
  // Gives the indices of the cells switched on themselves, in ascending order. It reads each
  // cell's own flag, so the answer does not depend on whether the panel around them is open.
  std::vector<size_t> ShownCells() {
    std::vector<size_t> shown;
    for (size_t i = 0; i < reward().slots.size(); ++i)
      if (reward().slots[i]->object().activeSelf()) shown.push_back(i);
    return shown;
  }
};

// Each bound belongs to the tier below it: with a bound of 2500000, 2500000 is still tier 0 and
// 2500000.5 is already tier 1. The probes are doubles because floats near 10000000 are a whole 1
// apart and could not hold the half.
TEST(EquipmentRandom, EachTierRunsFromAboveItsLowerBoundToItsUpperBound) {
  double lower = 0;
  for (int tier = 0; tier < Box::kTiers; ++tier) {
    const double upper = Box::kUpperBounds[static_cast<size_t>(tier)];
    EXPECT_EQ(Box::TierOf(lower + 0.5), tier) << lower + 0.5;
    EXPECT_EQ(Box::TierOf(upper), tier) << upper;
    // The last tier has no successor, so the step past its bound is checked separately after the
    // loop.
    if (tier + 1 < Box::kTiers) {
      EXPECT_EQ(Box::TierOf(upper + 0.5), tier + 1) << upper + 0.5;
    }
    lower = upper;
  }
  EXPECT_EQ(Box::TierOf(1), 0);
  EXPECT_EQ(Box::TierOf(10000000.5), 0) << "past every bound: tier 0";
}

TEST(EquipmentRandom, TheDrawsOfAPurchase) {
  BoxRig g;
  ASSERT_NE(g.hero, nullptr);
  std::set<int> poolIds;
  for (const auto& row : g.box().pool) {
    EXPECT_EQ(row.premium, 1) << row.id;
    EXPECT_FALSE(items::IsArtifact(row.id)) << row.id;
    poolIds.insert(row.id);
  }
  // Looks from the table's side: every row that is not premium 1, or is an artifact, adds 1 if its
  // id is in the pool. The sum must stay 0, which also catches an id shared by an allowed and a
  // barred row.
  int premiumElsewhere = 0;
  for (const auto& row : g.items().equipmentDB)
    if (row.premium != 1 || items::IsArtifact(row.id)) premiumElsewhere += poolIds.count(row.id);
  EXPECT_EQ(premiumElsewhere, 0);
  g.Frame();
  EXPECT_EQ(g.box().cells.size(), g.box().pool.size()) << "one display cell per pool row";
  // The box is reached by clicks through the menu and the shop, so the wiring of the buttons is
  // tested along with the window.
  auto* menu = g.world().FindObjectOfType<core::Menu>();
  menu->Open();
  menu->object().FindChild("IconShop")->GetComponent<ui::Button>()->Click();
  auto* shopWindow = g.world().FindObjectOfType<shop::Shop>();
  ASSERT_NE(shopWindow, nullptr);
  // The box's tab, then its button.
  shopWindow->object().FindChild("Tabs")->FindChild("Tab4")->GetComponent<ui::Button>()->Click();
  shopWindow->object()
      .FindChild("Panel4")
      ->FindChild("IconBox")
      ->GetComponent<ui::Button>()
      ->Click();
  EXPECT_TRUE(InventoryRig::Open(g.box())) << "the shop's box tab opens the box";

  // Ten draws: 2500000, 2500000.5, 10000000 and the first index of their tiers.
  g.db().cash = 5000;
  g.db().mileage = 100;
  // The index of the first item the purchase will add; the new items are then read at before + 0
  // to before + 9, in the order drawn.
  const size_t before = g.items().equipmentInfo.size();
  const int saves = g.saves();
  auto draws = testing_support::ItemDraws(g.world());
  // Each float picks a tier and is paired with the entry of want at the same index. 2500000.5 is
  // exact as a float, so it really lies above the bound of 2500000.
  const float r[] = {2500000.0f, 2500000.5f, 10000000.0f, 1, 1, 1, 1, 1, 1, 1};
  const int want[] = {0, 1, 9, 0, 0, 0, 0, 0, 0, 0};
  // Every item takes one float for its tier, then two ints for its place in the tier and its
  // quality. The script has to be queued in that order, ten rounds of it, before Make runs.
  for (float v : r) draws.Floats({v}).Ints({0, 3});  // the first of the tier, quality 3
  // The cost covers the whole purchase, not each item: 5000 - 2700 leaves 2300 cash, and 100 +
  // 2700 makes 2800 mileage.
  g.box().Make(2700, 10);
  ASSERT_EQ(g.items().equipmentInfo.size(), before + 10);
  for (size_t i = 0; i < 10; ++i) {
    const auto& item = g.items().equipmentInfo[before + i];
    // The tier is read through itemDB, so the item is linked to its table row first.
    g.items().LinkTable(*item);
    ASSERT_TRUE(item->itemDB);
    EXPECT_EQ(item->itemDB->tier, want[i]) << r[i];
    EXPECT_TRUE(poolIds.count(item->id));
  }
  EXPECT_EQ(g.db().cash, 2300);
  EXPECT_EQ(g.db().mileage, 2800);
  // Ten items still count as one purchase for the guide, and as one save.
  EXPECT_EQ(g.guide, std::vector<int>{Box::kGuideEvent});
  EXPECT_EQ(g.saves(), saves + 1);
  const std::vector<std::string> names = g.EventNames();
  // Ten events for the items come first, then two that carry the amount, at indices 10 and 11.
  ASSERT_EQ(names.size(), 12u);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(names[i], "equipment_random");
  EXPECT_EQ(g.Param(10, "value"), 2700);
  EXPECT_EQ(g.Param(11, "value"), 2700);
  EXPECT_TRUE(InventoryRig::Open(g.reward()));
  EXPECT_EQ(g.ShownCells().size(), 10u);

  // A free draw spends and credits nothing, and reports both with 0, even at a mileage
  // that a bought draw could not pass.
  g.db().mileage = 99900;
  // Clearing the list restarts the indices: the single item's event is 0 and the two amounts are 1
  // and 2. No draw was scripted for this item, so only the counts are checked, not which item
  // comes.
  g.backend->events.clear();
  g.box().Make(0, 1);
  EXPECT_EQ(g.items().equipmentInfo.size(), before + 11);
  EXPECT_EQ(g.db().cash, 2300);
  EXPECT_EQ(g.db().mileage, 99900);
  ASSERT_EQ(g.backend->events.size(), 3u);
  EXPECT_EQ(g.Param(1, "value"), 0);
  EXPECT_EQ(g.Param(2, "value"), 0);
  // A result of 1 after one of 10 shows cell 0 alone.
  EXPECT_EQ(g.ShownCells(), std::vector<size_t>{0});
}

TEST(EquipmentRandom, RefusalsChangeNothing) {
  BoxRig g;
  ASSERT_NE(g.hero, nullptr);
  struct Case {
    const char* what;
    int64_t cash, mileage;
    int cost;
    bool emptyTier;
    const char* message;  // "" for none
  } cases[] = {
      {"mileage would reach the cap", 5000, 99900, 300, false, "max_Mileage"},
      {"cash short", 299, 0, 300, false, ""},
      {"a tier without pool items", 5000, 0, 300, true, ""},
  };
  for (const auto& c : cases) {
    g.db().cash = c.cash;
    g.db().mileage = c.mileage;
    // The third case removes tier 3 from the live pool, so a copy is kept and put back at the end
    // of each round. Without that, later purchases would run on the reduced pool.
    const std::vector<tables::EquipmentTable> kept = g.box().pool;
    if (c.emptyTier) std::erase_if(g.box().pool, [](const auto& row) { return row.tier == 3; });
    const size_t items = g.items().equipmentInfo.size();
    const int saves = g.saves();
    // The button's text is the cost, a comma and the number of items. No draws are scripted, so
    // the case with the empty tier expects a refusal whichever tier might have come up.
    g.box().MakeButton("300,1");
    EXPECT_EQ(g.db().cash, c.cash) << c.what;
    EXPECT_EQ(g.db().mileage, c.mileage) << c.what;
    EXPECT_EQ(g.items().equipmentInfo.size(), items) << c.what;
    EXPECT_EQ(g.saves(), saves) << c.what;
    EXPECT_TRUE(g.backend->events.empty()) << c.what;
    const std::string message = c.message;
    // The second case expects silence right after the first expected a message, so Said must not
    // hand over messages from an earlier round.
    EXPECT_EQ(g.Said(), message.empty()
                            ? std::vector<std::string>{}
                            : std::vector<std::string>{InventoryRig::Message(c.message)})
        << c.what;
    g.box().pool = kept;
  }
  // Covers a missing comma, a cost that is no number, either half empty, and a negative cost,
  // which would add cash if it were subtracted. Mileage is 0 from the last case and the pool is
  // restored, so neither explains a refusal.
  for (const char* bad : {"300", "a,1", "300,", ",1", "-300,1"}) {
    g.db().cash = 5000;
    g.box().MakeButton(bad);
    EXPECT_EQ(g.db().cash, 5000) << bad;
  }
}

TEST(RandomReward, AResultFillsAsManyCellsAsItHasAndHidesTheRest) {
  BoxRig g;
  ASSERT_NE(g.hero, nullptr);
  ASSERT_GE(g.reward().slots.size(), 10u);
  // Makes real inventory items and returns a list sharing them, so the cells can be compared with
  // the list by pointer.
  auto make = [&](size_t n) {
    tables::EquipmentList list;
    for (size_t i = 0; i < n; ++i) list.push_back(g.items().EquipmentAdd(1011001));
    return list;
  };
  const tables::EquipmentList ten = make(10), three = make(3);
  g.reward().Result(&ten, nullptr, nullptr);
  // No frame runs between the two results, so the second call itself has to hide cells 3 to 9 and
  // clear their items.
  g.reward().Result(&three, nullptr, nullptr);
  EXPECT_EQ(g.ShownCells(), (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(g.reward().slots[2]->equipmentInfo, three[2]);
  EXPECT_FALSE(g.reward().slots[3]->equipmentInfo) << "cleared";

  // Five items more than there are cells: with 10 cells the list has 15, cell 9 shows item 9, and
  // items 10 to 14 are not shown.
  const tables::EquipmentList longer = make(g.reward().slots.size() + 5);
  g.reward().Result(&longer, nullptr, nullptr);
  EXPECT_EQ(g.ShownCells().size(), g.reward().slots.size());
  EXPECT_EQ(g.reward().slots.back()->equipmentInfo, longer[g.reward().slots.size() - 1]);
  g.reward().Back();
  EXPECT_FALSE(InventoryRig::Open(g.reward()));
}

TEST(Currency, TheTextsOfTheMainInterface) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  // Searches the Currency group first and the VersionCorner second, and gives null when neither
  // has the name.
  auto text = [&](const char* name) {
    engine::Object* hud = g.world().Find("HUD");
    engine::Object* o = hud->FindChild("Currency")->FindChild(name);
    if (!o) o = hud->FindChild("VersionCorner")->FindChild(name);
    return o ? o->GetComponent<ui::Text>() : nullptr;
  };
  ASSERT_NE(text("CoinText"), nullptr);
  struct Case {
    int64_t coin;
    const char* shown;
  } cases[] = {{1234567, "    1,234,567"}, {0, "    0"}, {1000, "    1,000"}};
  for (const auto& c : cases) {
    g.db().coin = c.coin;
    // The text is read 0.2 seconds after the value changes, so a slower refresh would fail here.
    // The four leading spaces are part of the expected text.
    g.Seconds(0.2);
    EXPECT_EQ(text("CoinText")->text, c.shown);
  }
  g.db().cash = 50000;
  g.db().mileage = 7;
  g.db().soul = 0;
  g.Seconds(0.2);
  EXPECT_EQ(text("CashText")->text, "    50,000");
  EXPECT_EQ(text("MileageText")->text, "    7");
  EXPECT_EQ(text("SoulText")->text, "    0");
  EXPECT_EQ(text("Lv")->text, "12");

  // The version is written once.
  ui::Text* version = text("Version");
  EXPECT_EQ(version->text, std::string("V ") + QUOMB_VERSION);
  // A marker text shows whether anything writes the version again. The wait of 0.3 seconds is
  // longer than the 0.2 in which the other texts had to refresh.
  version->text = "changed";
  g.Seconds(0.3);
  EXPECT_EQ(version->text, "changed");
}

TEST(Currency, TheCombatPowerKeepsItsTextWhileNoSceneHoldsTheStats) {
  testing_support::GameHarness g;  // at "Slots": no map, no stats
  engine::Object* o = g.world().CreateObject("Atk");
  auto* text = o->AddComponent<ui::Text>();
  // The text is set before Currency is added, so a write at the component's start would be noticed
  // as well as one in a later frame.
  text->text = "4321";
  o->AddComponent<shop::Currency>();
  g.Seconds(0.5);
  EXPECT_EQ(text->text, "4321");
}

}  // namespace
