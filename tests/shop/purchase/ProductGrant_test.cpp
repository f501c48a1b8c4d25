/*
 * Checks what each store product gives and what it leaves behind: purchase records, balances,
 * items, analytics, the ledger of granted transactions and the written save. Most purchases run
 * through PurchaseRig and the desktop test store, which keeps its transactions in a file inside a
 * temporary folder. Two tests go around the store, one by handing a delivery straight to the
 * purchase component and one by asking for a button's pre-check alone. The caps on cash and coin
 * are tested at their exact edges.
 */
#include "shop/purchase/ProductGrant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/save/Purchases.h"
#include "tests/shop/PurchaseRig.h"

namespace {

using Answer = services::DesktopTestStore::Answer;
using testing_support::PurchaseRig;
using testing_support::TempDir;

// What one purchase must change for a new player. A field left at its default means no change is
// expected, and materials are compared only for the ids listed.
struct GrantCase {
  const char* product;
  std::vector<int> records;
  int64_t cash = 0;
  int64_t coin = 0;
  int slotPackage = 0;
  int drawn = 0;  // equipment pieces the free draws add
  std::map<int, int> materials;
  int petLv = 0;                    // from 0
  int worn = 0;                     // the costume worn after, 0 when unchanged
  std::vector<std::string> earned;  // the currencies of the earn events
};

// Every product of the catalogue, bought once by a new player through the store.
TEST(ProductGrants, EachProductGivesItsGrantRecordsAndAnalytics) {
  // Cash amounts are those of a first purchase, so the 300 of vx_cash_0 is twice its usual 150.
  // The limited packs 0 to 2 leave two records, their own and that of the plain pack, while
  // vx_pack_7 leaves none.
  const std::vector<GrantCase> cases = {
      {"vx_cash_0", {100}, 300, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_cash_1", {101}, 530, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_cash_2", {102}, 1100, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_cash_3", {103}, 3450, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_cash_4", {104}, 5850, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_cash_5", {105}, 12000, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_inventory_0", {200}, 0, 0, 4, 0, {}, 0, 0, {}},
      {"vx_inventory_1", {201}, 0, 0, 5, 1, {}, 0, 0, {}},
      {"vx_inventory_2", {202}, 0, 0, 6, 1, {{3050000, 50}}, 0, 0, {}},
      {"vx_inventory_3", {203}, 0, 0, 7, 2, {{3050000, 100}}, 0, 0, {}},
      {"vx_inventory_4", {204}, 0, 0, 8, 3, {{3050000, 150}}, 0, 0, {}},
      {"vx_pack_0", {300}, 0, 0, 0, 0, {}, 0, 0, {}},
      {"vx_pack_1", {301}, 0, 0, 0, 0, {}, 0, 0, {}},
      {"vx_pack_2", {302}, 0, 0, 0, 0, {{3060100, 5}}, 1, 0, {}},
      {"vx_pack_3", {303}, 50, 0, 0, 0, {}, 0, 0, {"cash"}},
      {"vx_pack_4",
       {304},
       50,
       100000,
       0,
       0,
       {{3080000, 100},
        {3081000, 100},
        {3082000, 100},
        {3110000, 5},
        {3010000, 30},
        {3011000, 30},
        {3012000, 30}},
       0,
       0,
       {"cash", "coin"}},
      {"vx_pack_7", {}, 0, 0, 0, 0, {}, 0, 0, {}},
      {"vx_pack_limit_0", {300, 400}, 0, 0, 0, 0, {}, 0, 0, {}},
      {"vx_pack_limit_1", {301, 401}, 0, 0, 0, 0, {}, 0, 0, {}},
      {"vx_pack_limit_2", {302, 402}, 0, 0, 0, 0, {{3060100, 5}}, 1, 0, {}},
      {"vx_pack_limit_8", {408}, 500, 0, 0, 10, {}, 0, 0, {"cash"}},
      {"vx_pack_limit_9", {409}, 2000, 0, 0, 10, {{3050000, 200}}, 0, 0, {"cash"}},
      {"vx_costume_1", {502}, 0, 0, 0, 0, {}, 0, 2, {}},
      {"vx_costume_2", {503}, 0, 0, 0, 0, {}, 0, 3, {}},
      {"vx_costume_3", {504}, 0, 0, 0, 0, {}, 0, 4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    // Declared before the rig so that it is destroyed after it: the store's file has its folder
    // for the rig's whole life.
    TempDir folder;
    PurchaseRig rig(folder / "store.json");
    // The list is copied before the purchase, so only entries past its old length count as added,
    // whatever the save held at the start.
    const auto purchasesBefore = rig.db->purchase;
    const size_t equipment = rig.items->equipmentInfo.size();
    rig.Buy(c.product, Answer::Approve);
    std::vector<int> added;
    for (size_t i = purchasesBefore.size(); i < rig.db->purchase.size(); ++i)
      added.push_back(rig.db->purchase[i].id);
    EXPECT_EQ(added, c.records);
    EXPECT_EQ(rig.db->cash, c.cash);
    EXPECT_EQ(rig.db->coin, c.coin);
    EXPECT_EQ(rig.db->slotPackage, c.slotPackage);
    EXPECT_EQ(rig.items->equipmentInfo.size() - equipment, static_cast<size_t>(c.drawn));
    for (const auto& [id, n] : c.materials) EXPECT_EQ(rig.Count(id), n) << id;
    EXPECT_EQ(rig.db->petLv, c.petLv);
    // Zero stands for a product without a costume, where the worn one is not compared.
    if (c.worn) {
      EXPECT_EQ(rig.db->slot->costumeEquip, c.worn) << "recorded before the equip";
    }
    std::vector<std::string> earned;
    for (const auto& e : rig.Earnings())
      if (testing_support::Param(e, "where") == "purchase")
        earned.push_back(testing_support::Param(e, "virtual_currency_name"));
    EXPECT_EQ(earned, c.earned);
    EXPECT_EQ(rig.Named(services::analytics::kEventPurchase).size(), 1u);
    EXPECT_EQ(rig.db->firstPurchase, 1) << "whatever the product";
    // The ledger entry is what lets a repeated delivery be recognised, so it has to appear exactly
    // once even after a plain purchase.
    EXPECT_EQ(rig.Ledger(rig.db->saveData.grantedTransactions.back()), 1);
    EXPECT_TRUE(rig.store->transactions().empty()) << "acknowledged";
    // The save on the disk holds all of it.
    PurchaseRig again(folder / "other.json");
    // The second rig gets only the stored text, never the first rig's memory. Finding the cash and
    // the ledger there together shows that one save holds both, so a reload cannot have the grant
    // without its entry.
    again.prefs->SetString("data", rig.Stored());
    again.db->Load();
    EXPECT_EQ(again.db->cash, c.cash);
    EXPECT_EQ(again.db->firstPurchase, 1);
    EXPECT_EQ(again.db->saveData.grantedTransactions, rig.db->saveData.grantedTransactions);
  }
}

TEST(ProductGrants, TheFirstCashPurchaseOfATierIsDoubledAndItsButtonTestsTheDouble) {
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  // The first purchase of the tier would add 300, giving 100,100, so the button refuses before the
  // store is asked. Once the tier has been used it adds 150, and the same 99,800 ends at 99,950.
  rig.db->cash = 99800;
  rig.Buy("vx_cash_0", Answer::Approve);
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_max_Cash"});
  EXPECT_EQ(rig.db->cash, 99800) << "99,800 + 300 is not below the cap";
  EXPECT_FALSE(rig.cover->activeSelf());
  rig.db->cash = 0;
  rig.Buy("vx_cash_0", Answer::Approve);
  EXPECT_EQ(rig.db->cash, 300);
  rig.Buy("vx_cash_0", Answer::Approve);
  EXPECT_EQ(rig.db->cash, 450) << "the tier's first purchase is used";
  rig.db->cash = 99800;
  rig.Buy("vx_cash_0", Answer::Approve);
  EXPECT_EQ(rig.db->cash, 99950) << "99,800 + 150 passes";
  // Three purchases went through, yet the record exists once: it marks the tier as used and does
  // not count sales.
  EXPECT_EQ(rig.Recorded(100), 1);
}

// A one-time product that the store reports again grants again and records nothing
// new; the pet pass never takes a grown pet back to level 1.
TEST(ProductGrants, AOneTimeProductReportedAgainGrantsAgainAndKeepsAGrownPet) {
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  rig.db->petLv = 12;
  rig.Buy("vx_pack_2", Answer::Approve);
  EXPECT_EQ(rig.db->petLv, 12) << "a grown pet is kept";
  rig.Buy("vx_pack_limit_2", Answer::Approve);
  rig.Buy("vx_pack_2", Answer::Approve);
  EXPECT_EQ(rig.db->petLv, 12);
  // The limited pack also records 302, so two different products lead to this record and still
  // leave one entry.
  EXPECT_EQ(rig.Recorded(302), 1);
  EXPECT_EQ(rig.Recorded(402), 1);
  // Three purchases of five each. The ledger holds three entries as well, because each purchase is
  // a transaction of its own.
  EXPECT_EQ(rig.Count(3060100), 15) << "the grant itself runs each time";
  EXPECT_EQ(rig.db->saveData.grantedTransactions.size(), 3u);
  rig.db->petLv = 0;
  rig.Buy("vx_pack_2", Answer::Approve);
  EXPECT_EQ(rig.db->petLv, 1) << "a player without a pet gets one";
}

TEST(ProductGrants, PacksFiveToNineAndUnknownIdsGrantNothingYetMarkTheFirstPurchase) {
  for (const char* product :
       {"vx_pack_5", "vx_pack_6", "vx_pack_7", "vx_pack_8", "vx_pack_9", "vx_unknown"}) {
    SCOPED_TRACE(product);
    TempDir folder;
    PurchaseRig rig(folder / "store.json");
    // Both the purchase list and the stored save are taken beforehand: the first must stay equal
    // and the second must differ, since marking the first purchase is saved even when nothing is
    // granted.
    const auto before = rig.db->purchase;
    const std::string stored = rig.Stored();
    // The delivery is handed over directly with an invented transaction id, so the store does not
    // need to know or sell the product.
    rig.purchase->Delivered(
        {product, std::string("t-") + product, services::StoreDelivery::State::Paid});
    EXPECT_EQ(rig.db->purchase, before) << "nothing recorded";
    EXPECT_EQ(rig.db->cash, 0);
    EXPECT_EQ(rig.db->firstPurchase, 1);
    EXPECT_NE(rig.Stored(), stored) << "saved";
    EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_success_Buy"});
  }
}

TEST(ProductGrants, TheInventoryPackRaisesTheCapacityWithoutDraws) {
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  const int capacity = rig.items->Capacity();
  rig.Buy("vx_inventory_0", Answer::Approve);
  // Capacity is compared with its value before the purchase: four steps of five cells add 20.
  EXPECT_EQ(rig.items->Capacity(), capacity + 4 * 5) << "four steps of the slot table's row";
}

TEST(ProductGrants, PreChecksOfTheButtons) {
  struct Case {
    const char* product;
    int64_t cash, coin;
    const char* refusal;
  };
  // An empty refusal means the purchase may start. The total must stay below 100,000 cash: 99,950
  // + 50 reaches it and is refused, 99,949 + 50 = 99,999 passes. When cash and coin would both
  // overflow, as in the second vx_pack_4 case, cash is the one named. Products that pay no
  // currency pass even with full balances.
  const Case cases[] = {
      {"vx_pack_3", 99950, 0, "max_Cash"},           {"vx_pack_3", 99949, 0, ""},
      {"vx_pack_4", 0, 999900000, "max_Coin"},       {"vx_pack_4", 99950, 999900000, "max_Cash"},
      {"vx_pack_limit_7", 0, 999800000, "max_Coin"}, {"vx_pack_limit_8", 99500, 0, "max_Cash"},
      {"vx_pack_limit_9", 98000, 0, "max_Cash"},     {"vx_pack_limit_9", 97999, 0, ""},
      {"vx_inventory_4", 99999, 999999999, ""},      {"vx_costume_1", 99999, 999999999, ""},
  };
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  for (const auto& c : cases) {
    rig.db->cash = c.cash;
    rig.db->coin = c.coin;
    // The pre-check is only asked and nothing is bought, so one rig serves every case once both
    // balances have been set again.
    EXPECT_EQ(shop::ProductGrant::PreCheck(*rig.db, c.product), c.refusal)
        << c.product << " " << c.cash << " " << c.coin;
  }
}

}  // namespace
