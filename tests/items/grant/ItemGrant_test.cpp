/*
 * Pays items::ItemGrant rewards into a fresh ClaimRig and checks what changed in the currencies,
 * the inventory and the analytics events. Pay takes an id, a quantity and a mask of RewardKind
 * values, and its Grant tells the kind paid, the balances around it and a refusal text. Report
 * later turns such a Grant into an event, so the last test pays first and reports afterwards. The
 * currency balances live in rig.db and the pieces in rig.items, and both are read back directly
 * after a payment.
 */
#include "items/grant/ItemGrant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/store/ItemIds.h"
#include "tests/progression/ClaimRig.h"

namespace {

using items::ItemGrant;
using items::RewardKind;
using services::EventParameter;

constexpr int kStone = 3020000;  // a material
constexpr int kPotion = 2010000;
constexpr int kSword = 1011000;
// Cash is left out of this mask, which lets the cash id fall through to being paid as a material
// in one of the cases below.
constexpr RewardKind kStory =
    RewardKind::Coin | RewardKind::Material | RewardKind::Consumable | RewardKind::Equipment;
constexpr RewardKind kEverything = items::kCurrencyOrMaterial | RewardKind::Consumable |
                                   RewardKind::Equipment | RewardKind::EquipmentEach;

TEST(ItemGrant, PaysByKindAfterTestingRoomAndARefusalChangesNothing) {
  struct Case {
    const char* what;
    int id, quantity;
    RewardKind kinds;
    int64_t cash, coin;
    // With 0 a payment has to fit into stacks that already exist.
    int freeCells;     // -1: the inventory as a new character has it
    int partialStack;  // pieces of the id already held in one stack (materials)
    // Empty both for a payment and for an id or quantity that is passed over in silence; paidAs
    // tells these two apart.
    const char* refusal;
    RewardKind paidAs;
    // Both stay 0 when nothing is paid or when the reward is an item.
    int64_t before, after;  // the currency paid
    int piecesAdded;
  };
  const RewardKind daily = items::kCurrencyOrMaterial;
  // The rows sit on both sides of each limit. Cash of 99990 takes 9 more to 99999, but 10 more
  // would make 100000 and is refused whole. Coin may land on 999999999 exactly, and one more is
  // refused. A stack of 180 takes 20 pieces with no free cell, while 21 are refused and not paid
  // in part.
  const Case cases[] = {
      {"cash below the cap", items::kCashReward, 9, daily, 99990, 0, -1, 0, "", RewardKind::Cash,
       99990, 99999, 0},
      {"cash that would reach the cap", items::kCashReward, 10, daily, 99990, 0, -1, 0, "max_Cash",
       RewardKind::None, 0, 0, 0},
      {"coin to the last coin", items::kCoinReward, 1, daily, 0, 999999998, -1, 0, "",
       RewardKind::Coin, 999999998, 999999999, 0},
      {"coin at the cap", items::kCoinReward, 1, daily, 0, 999999999, -1, 0, "max_Coin",
       RewardKind::None, 0, 0, 0},
      {"a material with room", kStone, 5, daily, 0, 0, -1, 0, "", RewardKind::Material, 0, 0, 5},
      {"a material that tops up a stack of a full inventory", kStone, 20, daily, 0, 0, 0, 180, "",
       RewardKind::Material, 0, 0, 20},
      {"a material one piece too many for a full inventory", kStone, 21, daily, 0, 0, 0, 180,
       "max_Inventory", RewardKind::None, 0, 0, 0},
      {"a consumable where consumables are paid", kPotion, 30, kEverything, 0, 0, -1, 0, "",
       RewardKind::Consumable, 0, 0, 30},
      {"a consumable where they are not", kPotion, 30, daily, 0, 0, -1, 0, "", RewardKind::None, 0,
       0, 0},
      {"a consumable without a free cell", kPotion, 300, kEverything, 0, 0, 0, 0, "max_Inventory",
       RewardKind::None, 0, 0, 0},
      {"a fixed piece of equipment, whatever the quantity", kSword, 5, kStory, 0, 0, -1, 0, "",
       RewardKind::Equipment, 0, 0, 1},
      {"a fixed piece without a free cell", kSword, 1, kStory, 0, 0, 0, 0, "max_Inventory",
       RewardKind::None, 0, 0, 0},
      {"three pieces bought", kSword, 3, RewardKind::EquipmentEach, 0, 0, -1, 0, "",
       RewardKind::EquipmentEach, 0, 0, 3},
      {"three pieces bought with two free cells", kSword, 3, RewardKind::EquipmentEach, 0, 0, 2, 0,
       "max_Inventory", RewardKind::None, 0, 0, 0},
      {"equipment where it is not paid", kSword, 1, daily, 0, 0, -1, 0, "", RewardKind::None, 0, 0,
       0},
      {"cash where only materials are paid is a material", items::kCashReward, 4, kStory, 500, 0,
       -1, 0, "", RewardKind::Material, 0, 0, 4},
      {"no quantity", kStone, 0, daily, 0, 0, -1, 0, "", RewardKind::None, 0, 0, 0},
      {"a negative quantity never takes", items::kCoinReward, -50, daily, 0, 1000, -1, 0, "",
       RewardKind::None, 0, 0, 0},
      {"an id of no kind", 4000000, 1, kEverything, 0, 0, -1, 0, "", RewardKind::None, 0, 0, 0},
  };
  // A new rig for each row keeps one payment from changing the room or the balances of the next.
  for (const Case& c : cases) {
    testing_support::ClaimRig rig;
    rig.db->cash = c.cash;
    rig.db->coin = c.coin;
    // The partial stack goes in before the other cells are filled, because with freeCells at 0 it
    // must be one of the occupied cells.
    if (c.partialStack > 0) rig.items->EtcAdd(c.id, c.partialStack);
    if (c.freeCells >= 0) rig.LeaveFreeCells(c.freeCells);
    // Counted after the setup, so the 180 pieces already held are not taken for pieces added.
    const int piecesBefore = rig.Pieces(c.id);
    const size_t cellsBefore = static_cast<size_t>(rig.items->UsedCells());

    const items::Grant g = ItemGrant::Pay(*rig.db, *rig.items, c.id, c.quantity, c.kinds);

    EXPECT_EQ(g.refusal, c.refusal) << c.what;
    EXPECT_EQ(g.paidAs, c.paidAs) << c.what;
    EXPECT_EQ(g.before, c.before) << c.what;
    EXPECT_EQ(g.after, c.after) << c.what;
    EXPECT_EQ(rig.Pieces(c.id) - piecesBefore, c.piecesAdded) << c.what;
    // A currency that was not paid must still hold its starting amount; the paid one is checked
    // through before and after.
    if (c.paidAs != RewardKind::Cash) {
      EXPECT_EQ(rig.db->cash, c.cash) << c.what;
    }
    if (c.paidAs != RewardKind::Coin) {
      EXPECT_EQ(rig.db->coin, c.coin) << c.what;
    }
    // A refusal must leave no half-filled cell behind, and a currency must not take up a cell
    // either.
    if (c.piecesAdded == 0) {
      EXPECT_EQ(static_cast<size_t>(rig.items->UsedCells()), cellsBefore) << c.what;
    }
  }
}

// The same sword is paid under both equipment kinds, so the kind in the mask decides whether a
// quality is drawn.
TEST(ItemGrant, EquipmentBoughtDrawsItsQualityAndARewardPieceHasNone) {
  testing_support::ClaimRig rig;
  ItemGrant::Pay(*rig.db, *rig.items, kSword, 1, RewardKind::Equipment);
  ASSERT_FALSE(rig.items->equipmentInfo.empty());
  // Reads the newest piece, which relies on equipment being appended at the end of the list.
  EXPECT_EQ(rig.items->equipmentInfo.back()->random, 0) << "a reward has a fixed quality";
  // One piece could draw 0 by chance, so twenty are bought to make it very unlikely that they all
  // do.
  ItemGrant::Pay(*rig.db, *rig.items, kSword, 20, RewardKind::EquipmentEach);
  bool anyDrawn = false;
  // The reward piece is in this list too; its 0 lies within the range and does not set anyDrawn.
  for (const auto& e : rig.items->equipmentInfo) {
    EXPECT_GE(e->random, -10);
    EXPECT_LE(e->random, 10);
    anyDrawn = anyDrawn || e->random != 0;
  }
  EXPECT_TRUE(anyDrawn) << "goods bought draw their quality";
}

TEST(ItemGrant, ReportsCashAndCoinWithTheClaimsSourceAndNothingElse) {
  testing_support::ClaimRig rig;
  rig.db->cash = 100;
  // Eight nines, well below the cap of nine nines, so 5 more are paid and give 100000004.
  rig.db->coin = 99999999;
  auto cash =
      ItemGrant::Pay(*rig.db, *rig.items, items::kCashReward, 30, items::kCurrencyOrMaterial);
  auto coin =
      ItemGrant::Pay(*rig.db, *rig.items, items::kCoinReward, 5, items::kCurrencyOrMaterial);
  auto stone = ItemGrant::Pay(*rig.db, *rig.items, kStone, 5, items::kCurrencyOrMaterial);
  // Raises the balance to the cap so that the next payment is refused. It also parts the stored
  // balance from the one in the earlier Grant: the coin event must still say 99999999 to
  // 100000004, which it can take from the Grant alone.
  rig.db->coin = 999999999;
  auto refused =
      ItemGrant::Pay(*rig.db, *rig.items, items::kCoinReward, 5, items::kCurrencyOrMaterial);
  // Reported in the order paid, so sent[0] is the cash and sent[1] the coin.
  for (const auto* g : {&cash, &coin, &stone, &refused})
    ItemGrant::Report(rig.world(), *g, "quest");

  const auto sent = rig.Earnings();
  // Stops the test here on a wrong count, since the two events are indexed below.
  ASSERT_EQ(sent.size(), 2u) << "the material and the refusal send nothing";
  // Compares the last five parameters, in order, and leaves out whatever an event carries before
  // them. The event needs at least five for this.
  auto tail = [](const services::AnalyticsEvent& e) {
    return std::vector<EventParameter>(e.parameters.end() - 5, e.parameters.end());
  };
  // The numbers are spelled as int64_t because a parameter value is a variant, and the same number
  // held as another type would not compare equal.
  EXPECT_EQ(tail(sent[0]), (std::vector<EventParameter>{{"virtual_currency_name", "cash"},
                                                        {"before", int64_t{100}},
                                                        {"after", int64_t{130}},
                                                        {"value", int64_t{30}},
                                                        {"where", "quest"}}));
  EXPECT_EQ(tail(sent[1]), (std::vector<EventParameter>{{"virtual_currency_name", "coin"},
                                                        {"before", int64_t{99999999}},
                                                        {"after", int64_t{100000004}},
                                                        {"value", int64_t{5}},
                                                        {"where", "quest"}}));
}

}  // namespace
