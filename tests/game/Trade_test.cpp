// Selling, extraction and discard as a player meets them: the windows opened from the
// item panel, the typed counts, the refusals in their order, a stack that goes while its
// count panel is open, and what each pays, takes and saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/controls/Controller.h"
#include "field/controls/ControllerPotion.h"
#include "items/trade/Delete.h"
#include "items/trade/Extract.h"
#include "items/trade/Sell.h"
#include "platform/ui/TextInput.h"
#include "tests/game/InventoryRig.h"

namespace {

using testing_support::InventoryRig;
using Said = std::vector<std::string>;

constexpr int kPotion = 2010001;      // price 8
constexpr int kLoot = 3900100;        // price 5, sold all at once
constexpr int kTier4Sword = 1011401;  // price 2100
constexpr int64_t kCoinCap = core::Database::kCoinCap;

struct TradeRig : InventoryRig {
  // In town, where no monster touches the character and saves between the steps.
  TradeRig() : InventoryRig({.level = 12, .map = 100}) {}
  items::Sell& sell() { return *world().FindObjectOfType<items::Sell>(true); }
  items::Delete& discard() { return *world().FindObjectOfType<items::Delete>(true); }
  items::Extract& extract() { return *world().FindObjectOfType<items::Extract>(true); }

  // The one stack of the id, of n pieces; its uid.
  std::string NewStack(int id, int n) {
    std::erase_if(items().consumeInfo, [id](const auto& s) { return s->id == id; });
    std::erase_if(items().etcInfo, [id](const auto& s) { return s->id == id; });
    if (id / 1000000 == 2) {
      items().ConsumeAdd(id, n);
      return items().consumeInfo.back()->uid;
    }
    items().EtcAdd(id, n);
    return items().etcInfo.back()->uid;
  }
  std::string NewItem(int id, bool locked = false) {
    auto item = items().EquipmentAdd(id);
    item->locks = locked ? 1 : 0;
    return item->uid;
  }
  // The quantity of the stack with the uid; 0 when it has gone.
  int Pieces(const std::string& uid) {
    for (const auto& s : items().consumeInfo)
      if (s->uid == uid) return s->quantity;
    for (const auto& s : items().etcInfo)
      if (s->uid == uid) return s->quantity;
    return 0;
  }
  // Taps the record's cell and presses one of the item panel's buttons.
  void Choose(const std::string& uid, engine::Ref<engine::Object> items::ItemPanel::*button) {
    TapInGrid(uid);
    Press(panel().*button);
  }
  // Types into a count field as it stands, the field's own filter set aside, so that
  // what the window itself accepts is what is tested.
  static void TypeRaw(engine::Ref<ui::TextInput>& field, const std::string& text) {
    field->contentType = ui::ContentType::Standard;
    field->characterLimit = 0;
    field->SetText(text);
  }
};

TEST(Sell, EdgeCasesOfCountsStacksAndTheCap) {
  TradeRig g;
  ASSERT_NE(g.hero, nullptr);
  g.db().coin = 1000;

  // 250 typed on a stack of 180 becomes 180 on the next frame, and so does the price.
  std::string uid = g.NewStack(kPotion, 180);
  g.Choose(uid, &items::ItemPanel::buttonSell);
  ASSERT_TRUE(InventoryRig::Open(g.sell()));
  EXPECT_FALSE(g.panel().IsOpen());
  EXPECT_EQ(g.sell().inputText->text(), "180");
  EXPECT_EQ(g.sell().priceText_1->text, "8") << "the row's price until the next frame";
  g.sell().inputText->SetText("250");
  g.Frame();
  EXPECT_EQ(g.sell().inputText->text(), "180");
  EXPECT_EQ(g.sell().priceText_1->text, std::to_string(180 * 8));

  // A partial sale keeps the stack and its uid.
  g.sell().inputText->SetText("30");
  g.Frame();
  int saves = g.saves();
  g.sell().Sells();
  EXPECT_EQ(g.Pieces(uid), 150);
  EXPECT_EQ(g.db().coin, 1000 + 30 * 8);
  EXPECT_EQ(g.saves(), saves + 1);
  EXPECT_FALSE(InventoryRig::Open(g.sell()));
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("success_Sell")});

  // The whole stack removes it.
  g.Choose(uid, &items::ItemPanel::buttonSell);
  g.sell().Sells();
  EXPECT_EQ(g.Pieces(uid), 0);
  EXPECT_EQ(g.db().coin, 1000 + 180 * 8);
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("success_Sell")});

  // Sell-all of 200 + 35 sells 235 pieces and removes both stacks.
  g.db().coin = 0;
  g.NewStack(kLoot, 235);
  ASSERT_EQ(g.items().etcInfo.size(), 2u);
  const std::string first = g.items().etcInfo[0]->uid, second = g.items().etcInfo[1]->uid;
  g.Choose(second, &items::ItemPanel::buttonSellAll);
  ASSERT_TRUE(g.sell().sellAllPanel->activeSelf());
  EXPECT_EQ(g.sell().priceText_2->text, std::to_string(235 * 5));
  g.items().EtcAdd(kLoot, 10);  // more found before the confirm: paid for too
  g.sell().SellAll();
  EXPECT_EQ(g.Pieces(first) + g.Pieces(second), 0);
  EXPECT_TRUE(g.items().etcInfo.empty());
  EXPECT_EQ(g.db().coin, 245 * 5) << "exactly the stacks removed";
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("success_Sell")});

  // A locked item is refused; near the cap the coin check speaks first.
  struct Case {
    int64_t coin;
    const char* message;
  } cases[] = {{5000, "etc_Locked"}, {kCoinCap - 2100, "max_Coin"}};
  for (const auto& c : cases) {
    const std::string locked = g.NewItem(kTier4Sword, true);
    g.db().coin = c.coin;
    g.Choose(locked, &items::ItemPanel::buttonSell);
    ASSERT_TRUE(g.sell().sellPanel->activeSelf());
    EXPECT_EQ(g.sell().priceText_0->text, "2100");
    saves = g.saves();
    g.sell().Sells();
    EXPECT_TRUE(g.InInventory(locked)) << c.message;
    EXPECT_EQ(g.db().coin, c.coin);
    EXPECT_EQ(g.saves(), saves);
    EXPECT_EQ(g.Said(), Said{InventoryRig::Message(c.message)});
    g.sell().back();
  }
}

TEST(Sell, TypedCountsThatAreNoWholeNumberSellAndDiscardNothing) {
  struct Case {
    const char* typed;
    int taken;            // of a stack of 180
    const char* message;  // "" for none
  } cases[] = {{"", 0, ""},          {"0", 0, ""},         {"00", 0, ""},
               {"-3", 0, ""},        {"1", 1, "success_"}, {"250", 0, "notEnough_Item"},
               {"9999999999", 0, ""}};
  TradeRig g;
  ASSERT_NE(g.hero, nullptr);
  for (const auto& c : cases) {
    for (bool selling : {true, false}) {
      const std::string what = std::string(selling ? "sell " : "discard ") + "\"" + c.typed + "\"";
      g.db().coin = 0;
      const std::string uid = g.NewStack(kPotion, 180);
      g.Choose(uid, selling ? &items::ItemPanel::buttonSell : &items::ItemPanel::buttonDelete);
      auto& field = selling ? g.sell().inputText : g.discard().inputText;
      TradeRig::TypeRaw(field, c.typed);
      const int saves = g.saves();
      if (selling)
        g.sell().Sells();
      else
        g.discard().ItemDelete();
      EXPECT_EQ(g.Pieces(uid), 180 - c.taken) << what;
      EXPECT_EQ(g.db().coin, selling ? c.taken * 8 : 0) << what;
      const std::string message = c.message;
      const Said said = g.Said();
      if (message.empty()) {
        EXPECT_TRUE(said.empty()) << what << ": no sale or discard of nothing is told";
        // The discard's typed 0 saves and closes; a sale of nothing does neither.
        EXPECT_EQ(g.saves(), saves + (selling ? 0 : 1)) << what;
        EXPECT_EQ(InventoryRig::Open(g.discard()), false) << what;
      } else if (message == "success_") {
        EXPECT_EQ(said, Said{InventoryRig::Message(selling ? "success_Sell" : "success_Delete")})
            << what;
      } else {
        EXPECT_EQ(said, Said{InventoryRig::Message(c.message)}) << what;
      }
      g.sell().back();
      g.discard().back();
      g.items().ConsumeRemove(uid, g.Pieces(uid));
    }
  }
}

TEST(Sell, AStackUsedUpWhileItsCountPanelIsOpenClosesTheWindow) {
  TradeRig g;
  ASSERT_NE(g.hero, nullptr);
  g.db().slot->hpPotion = kPotion;
  g.db().slot->hp = 1;
  for (bool selling : {true, false}) {
    const std::string uid = g.NewStack(kPotion, 1);
    g.Choose(uid, selling ? &items::ItemPanel::buttonSell : &items::ItemPanel::buttonDelete);
    engine::Component& window = selling ? static_cast<engine::Component&>(g.sell()) : g.discard();
    ASSERT_TRUE(InventoryRig::Open(window));
    // The quick slot drinks the last one.
    auto* potion = field::Controller::Instance()->object().GetComponent<field::ControllerPotion>();
    potion->cool = {};
    ASSERT_TRUE(potion->PotionUse(kPotion, 0));
    ASSERT_EQ(g.Pieces(uid), 0);
    g.Frame();
    EXPECT_FALSE(InventoryRig::Open(window)) << (selling ? "sell" : "discard");
    const int64_t coin = g.db().coin;
    if (selling)
      g.sell().Sells();
    else
      g.discard().ItemDelete();
    EXPECT_EQ(g.db().coin, coin);
    const Said said = g.Said();
    for (const char* success : {"success_Sell", "success_Delete"})
      EXPECT_EQ(std::find(said.begin(), said.end(), InventoryRig::Message(success)), said.end())
          << "nothing was sold or discarded";
    g.Seconds(1.0);  // the potion's cooldown
  }
}

TEST(Extract, ATier4ItemGivesItsMaterialEvenWithTheInventoryFull) {
  TradeRig g;
  ASSERT_NE(g.hero, nullptr);
  const std::string sword = g.NewItem(kTier4Sword);
  g.LeaveFreeCells(0);
  g.db().coin = 5000;  // the tier-4 row: 7 pieces for 5000 coins
  g.Choose(sword, &items::ItemPanel::buttonExtract);
  ASSERT_TRUE(InventoryRig::Open(g.extract()));
  EXPECT_EQ(g.extract().priceText_0->text, "+7");
  EXPECT_EQ(g.extract().priceText_1->text, "-5000");
  const int saves = g.saves();
  g.extract().Extracts();
  EXPECT_FALSE(g.InInventory(sword));
  EXPECT_EQ(g.db().coin, 0);
  ASSERT_FALSE(g.items().etcInfo.empty()) << "a new stack, though no cell was free";
  EXPECT_EQ(g.items().etcInfo.back()->id, 3070400);
  EXPECT_EQ(g.items().etcInfo.back()->quantity, 7);
  EXPECT_EQ(g.saves(), saves + 1);
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("success_Extract")});

  // Coins short: told so before the lock would be.
  const std::string locked = g.NewItem(kTier4Sword);
  g.db().coin = 4999;
  g.Choose(locked, &items::ItemPanel::buttonExtract);
  g.items().equipmentInfo.back()->locks = 1;
  g.extract().Extracts();
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("notEnough_Coin")});
  g.db().coin = 5000;
  g.extract().Extracts();
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("etc_Locked")});
  EXPECT_TRUE(g.InInventory(locked));
  EXPECT_EQ(g.db().coin, 5000);
}

TEST(Delete, CountsOfAStackAndALockedItem) {
  TradeRig g;
  ASSERT_NE(g.hero, nullptr);
  struct Case {
    const char* typed;
    int left;  // of 12
  } cases[] = {{"5", 7}, {"12", 0}};
  for (const auto& c : cases) {
    const std::string uid = g.NewStack(3010000, 12);
    g.Choose(uid, &items::ItemPanel::buttonDelete);
    ASSERT_TRUE(g.discard().deleteCountPanel->activeSelf());
    EXPECT_EQ(g.discard().inputText->text(), "12");
    g.discard().inputText->SetText(c.typed);
    g.Frame();
    const int saves = g.saves();
    g.discard().ItemDelete();
    EXPECT_EQ(g.Pieces(uid), c.left) << c.typed << ": the same stack, by its uid";
    EXPECT_EQ(g.saves(), saves + 1);
    EXPECT_FALSE(InventoryRig::Open(g.discard()));
    EXPECT_EQ(g.Said(), Said{InventoryRig::Message("success_Delete")});
    g.items().EtcRemove(uid, g.Pieces(uid));
  }

  // A locked item is refused when the window would open; the item panel stays.
  const std::string locked = g.NewItem(kTier4Sword, true);
  g.Choose(locked, &items::ItemPanel::buttonDelete);
  EXPECT_FALSE(InventoryRig::Open(g.discard()));
  EXPECT_TRUE(g.panel().IsOpen());
  EXPECT_EQ(g.Said(), Said{InventoryRig::Message("etc_Locked")});
  EXPECT_TRUE(g.InInventory(locked));
}

TEST(Sell, ARecordWithoutATableRowIsNeitherSoldNorExtracted) {
  TradeRig g;
  ASSERT_NE(g.hero, nullptr);
  g.items().equipmentInfo.push_back(std::make_shared<tables::EquipmentInfo>(
      1019999, g.items().NewUid(), 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{}));
  const std::string uid = g.items().equipmentInfo.back()->uid;
  g.Choose(uid, &items::ItemPanel::buttonSell);
  EXPECT_FALSE(InventoryRig::Open(g.sell()));
  g.Choose(uid, &items::ItemPanel::buttonExtract);
  EXPECT_FALSE(InventoryRig::Open(g.extract()));
  EXPECT_TRUE(g.InInventory(uid));
}

}  // namespace
