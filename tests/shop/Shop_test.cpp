/*
 * Drives the currency shop, the store's sold-out marks and the first-purchase claim by pressing
 * buttons and typing text, then reads the balances, labels and active flags that come out. The
 * shop tests go through ShopRig, which wires a window with one content object per tab, two dialogs
 * and a factory for rows. Its helpers reach the parts of a row by child position, so the order in
 * which the factory creates children is a contract between them. A press only invokes the
 * handlers; the world must be stepped before labels are read again.
 */
#include "shop/Shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/Purchases.h"
#include "items/inventory/Slot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "shop/Shop_Panel.h"
#include "shop/purchase/FirstPurchase.h"
#include "tests/progression/ClaimRig.h"

namespace {

using testing_support::ClaimRig;
using testing_support::OnTables;

// Rows: 0 coin good for cash, 1 a material for coin, 2 equipment for soul on a count
// tab, 3 a consumable for mileage, 4 a limited row of limit 1 and 5 one of limit 2.
constexpr const char* kShopRows =
    "1,3000000,1,300,100000,0\n"
    "2,3010000,0,200,1,0\n"
    "5,1011000,3,10,1,0\n"
    "4,2010000,2,50,10,0\n"
    "7,3020000,0,100,1,1\n"
    "7,3030000,0,100,1,2\n";

// OnTables is the first base, so the shop rows are handed over before ClaimRig's constructor runs,
// and OnTables is also destroyed last. Swapping the bases would build the world first.
struct ShopRig : OnTables, ClaimRig {
  shop::Shop* shop = nullptr;
  engine::Object* buyPanel = nullptr;
  engine::Object* countPanel = nullptr;
  ui::TextInput* input = nullptr;

  ShopRig() : OnTables("shop", kShopRows) {
    engine::Object* window = Window("Shop");
    shop = window->AddComponent<shop::Shop>();
    // Shop ids start at 1 and this array at 0, so the rows of shop 7 hang under content[6], named
    // Content7.
    for (size_t i = 0; i < shop->content.size(); ++i)
      shop->content[i] = world().CreateObject("Content" + std::to_string(i + 1), window)->ref();
    buyPanel = Dialog("BuyPanel");
    countPanel = Dialog("BuyCountPanel");
    input = world().CreateObject("Input", countPanel)->AddComponent<ui::TextInput>();
    // Any text at all: the purchase itself must refuse what is not a count.
    input->contentType = ui::ContentType::Standard;
    // The longest count typed in these tests has ten characters, and it has to reach the shop
    // whole for the overflow case to mean anything.
    input->characterLimit = 0;
    shop->buyPanel = buyPanel->ref();
    shop->buyCountPanel = countPanel->ref();
    shop->inputText = input->ref<ui::TextInput>();
    // The factory captures this rig, so the rig must stay in place for as long as the shop may
    // build rows.
    shop->shopSlot = [this](engine::Object& parent) { return Row(parent); };
    // The panels, the input and the row factory must all be assigned before this step, because the
    // rows exist once it has run: tests press them right after construction.
    Step();
  }

  // The Buy button sits one level down, under Frame, which is why callers go through the dialog's
  // first child. The dialog starts inactive, so a test can tell that it has been closed again.
  engine::Object* Dialog(const std::string& name) {
    engine::Object* d = world().CreateObject(name);
    engine::Object* frame = world().CreateObject("Frame", d);
    world().CreateObject("Buy", frame)->AddComponent<ui::Button>();
    d->SetActive(false);
    return d;
  }
  // Child positions are fixed by the creation order: 0 Names, 1 Second, 2 Cell, 3 Buy, 4 SoldOut.
  // Other helpers index 1, 3 and 4 directly, so a new child belongs at the end.
  engine::Object* Row(engine::Object& parent) {
    engine::Object* row = world().CreateObject("Row", &parent);
    world().CreateObject("Name", world().CreateObject("Names", row))->AddComponent<ui::Text>();
    world().CreateObject("Second", row)->AddComponent<ui::Text>();
    world().CreateObject("Cell", row)->AddComponent<items::Slot>();
    engine::Object* buy = world().CreateObject("Buy", row);
    buy->AddComponent<ui::Button>();
    world().CreateObject("Price", buy)->AddComponent<ui::Text>();
    world().CreateObject("Currency", buy)->AddComponent<ui::Image>();
    world().CreateObject("SoldOut", row)->SetActive(false);
    return row;
  }
  // The index counts rows inside one shop, not lines of the table: the last line of kShopRows is
  // RowOf(7, 1).
  engine::Object* RowOf(int shopId, size_t index) {
    return shop->content[static_cast<size_t>(shopId - 1)]->children()[index].get();
  }
  static void Press(engine::Object* o) { o->GetComponent<ui::Button>()->onClick.Invoke(); }
  // The row's buy button, then "Buy" on the dialog it opens, with `typed` as the count.
  void Buy(int shopId, size_t index, const std::string& typed = "1") {
    // Hiding the message first keeps the text of an earlier purchase from passing as the result of
    // this one.
    message->SetActive(false);
    Press(RowOf(shopId, index)->children()[3].get());
    input->SetText(typed);
    // Tabs with a count field confirm on a different dialog, so the button has to be taken from
    // the one that belongs to this tab.
    engine::Object* dialog = shop::Shop::HasCountInput(shopId) ? countPanel : buyPanel;
    Press(dialog->children()[0]->FindChild("Buy"));
    Step();
  }
  std::string SecondText(int shopId, size_t index) {
    return RowOf(shopId, index)->children()[1]->GetComponent<ui::Text>()->text;
  }
  bool SoldOut(size_t index) { return RowOf(7, index)->children()[4]->activeSelf(); }
};

TEST(CurrencyShop, CashGoodsEarnMileageAndAreRefusedAtTheMileageCap) {
  ShopRig rig;
  // 99,800 mileage plus the 300 this row earns would pass the cap. The refusal comes before
  // payment, so cash stays at 1000; with mileage at 0 the same press takes 300 cash and adds 300
  // mileage and 100,000 coin.
  rig.db->cash = 1000;
  rig.db->mileage = 99800;
  rig.Buy(1, 0);
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_max_Mileage"});
  EXPECT_EQ(rig.db->cash, 1000);
  rig.db->mileage = 0;
  rig.Buy(1, 0);
  EXPECT_EQ(rig.db->cash, 700);
  EXPECT_EQ(rig.db->mileage, 300);
  EXPECT_EQ(rig.db->coin, 100000);
  EXPECT_EQ(rig.SecondText(1, 0), "Shop/shop_Mileage300");
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_success_Buy"});
  EXPECT_FALSE(rig.buyPanel->activeSelf());
}

TEST(CurrencyShop, TypedCounts) {
  struct Case {
    const char* typed;
    int64_t coinSpent;
  };
  // Just one of these is a valid count: 3 at 200 each costs 600 and gives three pieces. The value
  // 2147483648 is one more than a signed 32-bit integer can hold.
  const Case cases[] = {{"0", 0}, {"-2", 0},         {"abc", 0}, {"3.5", 0},
                        {"", 0},  {"2147483648", 0}, {"3", 600}, {"10737419", 0}};
  for (const auto& c : cases) {
    ShopRig rig;
    rig.db->coin = 999999;
    rig.Buy(2, 0, c.typed);
    EXPECT_EQ(999999 - rig.db->coin, c.coinSpent) << "\"" << c.typed << "\"";
    EXPECT_EQ(rig.Pieces(3010000), c.coinSpent / 200) << c.typed;
  }
  // 10,737,419 x 200 passes 2,147,483,647: refused before any test of the balance.
  EXPECT_FALSE(shop::Shop::CountFor({2, 3010000, 0, 200, 1, 0}, "10737419"));
  // 10,737,418 x 200 = 2,147,483,600 still fits. CountFor is asked directly because the 999,999
  // coin above could pay for neither count, so a purchase could not tell an overflow from a thin
  // balance.
  EXPECT_TRUE(shop::Shop::CountFor({2, 3010000, 0, 200, 1, 0}, "10737418"));
}

TEST(CurrencyShop, RoomTestsOfEachKind) {
  ShopRig rig;
  rig.db->soul = 100;
  // Two free cells against three pieces of equipment: the whole purchase is refused, not cut down
  // to two. The count of 2 then fits and costs 2 x 10 soul, leaving 80.
  rig.LeaveFreeCells(2);
  rig.Buy(5, 0, "3");
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_max_Inventory"});
  EXPECT_EQ(rig.db->soul, 100) << "nothing paid";
  rig.Buy(5, 0, "2");
  EXPECT_EQ(rig.db->soul, 80);
  EXPECT_EQ(rig.Shown(rig.message, 3), std::vector<std::string>{"Message/message_success_Buy"});
  rig.db->mileage = 40;
  rig.Buy(4, 0, "1");
  EXPECT_EQ(rig.Shown(rig.message, 3),
            std::vector<std::string>{"Message/message_notEnough_Mileage"});
  rig.db->cash = 1500;
  // 999,900,000 + 100,000 reaches 1,000,000,000, which the coin cap refuses. Cash covers the price
  // and mileage is only 40, so neither of those can be the reason.
  rig.db->coin = 999900000;
  rig.Buy(1, 0);
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_max_Coin"});
}

TEST(CurrencyShop, TheLimitedTabSellsToItsLimitEvenTwiceInAFrameAndAgainAfterTheReset) {
  ShopRig rig;
  rig.db->coin = 1000;
  EXPECT_EQ(rig.SecondText(7, 0), "0/1");
  // The dialog opened twice before the first purchase lands.
  rig.Press(rig.RowOf(7, 0)->children()[3].get());
  engine::Object* buy = rig.buyPanel->children()[0]->FindChild("Buy");
  rig.Press(buy);
  // The 1000 coin would pay for both presses at 100 each, so a balance of 900 shows that the limit
  // stopped the second one and not a lack of money.
  rig.Press(buy);
  rig.Step();
  EXPECT_EQ(rig.db->coin, 900) << "one piece";
  EXPECT_EQ(rig.Pieces(3020000), 1);
  EXPECT_TRUE(rig.SoldOut(0));
  EXPECT_EQ(rig.SecondText(7, 0), "1/1");
  rig.Buy(7, 1);
  EXPECT_EQ(rig.SecondText(7, 1), "1/2");
  EXPECT_FALSE(rig.SoldOut(1));
  rig.db->shopLimit.clear();  // the daily reset
  // Clearing the counts does not redraw the rows by itself in this test; the shop is opened again
  // and stepped before the labels are read. The piece already bought stays, hence two pieces at
  // the end.
  rig.shop->Open();
  rig.Step();
  EXPECT_FALSE(rig.SoldOut(0));
  EXPECT_EQ(rig.SecondText(7, 0), "0/1");
  rig.Buy(7, 0);
  EXPECT_EQ(rig.Pieces(3020000), 2);
}

TEST(CurrencyShop, TheStoreMarksFollowThePurchaseList) {
  ShopRig rig;
  auto* panel = rig.world().CreateObject("StorePanel")->AddComponent<shop::Shop_Panel>();
  engine::Object* badge = rig.world().CreateObject("Badge0");
  engine::Object* pack = rig.world().CreateObject("Pack0");
  engine::Object* soldOut = rig.world().CreateObject("Soldout", pack);
  soldOut->SetActive(false);
  panel->cashLimit[0] = badge->ref();
  panel->package[0] = pack->ref();
  rig.Step();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FALSE(soldOut->activeSelf());
  // Record 100 removes the badge of the first cash tier and record 300 marks the first pack as
  // sold out. The panel reads the list again on the next step, with no call from here.
  core::Purchases::Record(*rig.db, 100);
  core::Purchases::Record(*rig.db, 300);
  rig.Step();
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_TRUE(soldOut->activeSelf());
}

TEST(FirstPurchaseBonus, TheClaimPaysOnceOnlyAfterAPurchaseAndWaitsForRoom) {
  ClaimRig rig;
  auto* window = rig.Window("First")->AddComponent<shop::FirstPurchase>();
  engine::Object* icon = rig.world().CreateObject("Icon");
  window->firstIcon = icon->ref();
  window->button[0] = rig.world().CreateObject("ToStore")->ref();
  window->button[1] = rig.world().CreateObject("Claim")->ref();
  rig.Step();
  EXPECT_TRUE(window->button[0]->activeSelf());
  EXPECT_FALSE(window->button[1]->activeSelf());
  const size_t pieces = rig.items->equipmentInfo.size();
  window->Receive();
  EXPECT_EQ(rig.items->equipmentInfo.size(), pieces) << "nothing before a purchase";
  // The field moves from 0 (nothing bought) to 1 (claim open) to 2 (claimed). A claim refused for
  // lack of room must leave it at 1, or the reward would be lost.
  rig.db->firstPurchase = 1;
  rig.LeaveFreeCells(0);
  window->Receive();
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{"Message/message_max_Inventory"});
  EXPECT_EQ(rig.db->firstPurchase, 1);
  // Removing one piece opens exactly one cell, enough for the reward.
  rig.items->equipmentInfo.pop_back();
  const size_t before = rig.items->equipmentInfo.size();
  window->Receive();
  // No step runs between the two calls, so the first must already have moved the state to 2 for
  // the second to add nothing.
  window->Receive();  // the second tap of the same frame
  EXPECT_EQ(rig.items->equipmentInfo.size(), before + 1) << "one piece";
  EXPECT_EQ(rig.items->equipmentInfo.back()->id, shop::FirstPurchase::kRewardId);
  EXPECT_EQ(rig.items->equipmentInfo.back()->enchant, 7);
  EXPECT_EQ(rig.items->equipmentInfo.back()->uid.size(), 36u);
  EXPECT_EQ(rig.db->firstPurchase, 2);
  rig.Step();
  EXPECT_FALSE(icon->activeSelf()) << "gone for good";
}

}  // namespace
