/*
 * Presses card cells in a rig that holds the save, the inventory, the stats and the shown
 * messages, then reads them back. A press turns inventory items numbered kFirstItem plus the
 * card's number into that card's saved count, which ends at 500. Complete cards feed the
 * experience rate, so the rate is read after a Step. Stored() taken before and after a press tells
 * whether it saved.
 */
#include "progression/collections/Card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progression/RewardRig.h"

namespace {

using progression::Card;
using testing_support::ClaimRig;
using testing_support::RewardRig;

constexpr int kSlime = 100;  // card 100: the item 3910100
constexpr int kSlimeItem = Card::kFirstItem + kSlime;

// A rig with a card cell to press: an object named with the card's number.
struct CardRig : RewardRig {
  // Collect takes the card's number from the digits of this name, so the name alone decides which
  // card is pressed.
  engine::Object* Cell(int n) { return world().CreateObject("Card" + std::to_string(n)); }
  void Press(int n) { card->Collect(Cell(n)); }
  // Gives one entry per stack instead of a sum, so a test can tell one stack of 70 from two that
  // add up to it.
  std::vector<int> Stacks(int id) const {
    std::vector<int> quantities;
    for (const auto& s : items->etcInfo)
      if (s && s->id == id) quantities.push_back(s->quantity);
    return quantities;
  }
};

TEST(Cards, HandingInPastFiveHundredGivesTheSurplusBackAsANewStack) {
  CardRig rig;
  // 450 saved and 120 held make 570: the card keeps 500 and 70 items come back.
  rig.db->card = {{kSlime, 450}};
  rig.items->EtcAdd(kSlimeItem, 120);
  const std::string saved = rig.Stored();
  rig.Press(kSlime);
  EXPECT_EQ(Card::Count(*rig.db, kSlime), 500);
  EXPECT_EQ(rig.Stacks(kSlimeItem), std::vector<int>{70});
  EXPECT_NE(rig.Stored(), saved);
  EXPECT_EQ(rig.Shown(rig.message), std::vector<std::string>{ClaimRig::Message("success_Card")});

  // At 500 a press does nothing, even with items held.
  const std::string full = rig.Stored();
  rig.Press(kSlime);
  EXPECT_EQ(rig.Stacks(kSlimeItem), std::vector<int>{70});
  EXPECT_EQ(rig.Stored(), full);
  EXPECT_TRUE(rig.Shown(rig.message).empty());
}

TEST(Cards, OnePressTakesEveryStackOfTheCardAndNothingElse) {
  CardRig rig;
  rig.items->EtcAdd(kSlimeItem, 200);
  rig.items->EtcAdd(kSlimeItem, 30);  // two stacks: 200 and 30
  rig.items->EtcAdd(Card::kFirstItem + 101, 5);
  // Had both amounts merged into one stack, the press below would prove nothing about taking
  // several.
  ASSERT_EQ(rig.Stacks(kSlimeItem).size(), 2u);
  rig.Press(kSlime);
  EXPECT_EQ(Card::Count(*rig.db, kSlime), 230) << "a record made for the new card";
  EXPECT_TRUE(rig.Stacks(kSlimeItem).empty());
  EXPECT_EQ(rig.Stacks(Card::kFirstItem + 101), std::vector<int>{5}) << "another card's items stay";
}

TEST(Cards, APressWithoutACardOrItsItemsChangesNothing) {
  CardRig rig;
  // These ten items would be taken if one of the bad presses fell back on card 100.
  rig.items->EtcAdd(kSlimeItem, 10);
  const std::string saved = rig.Stored();
  rig.card->Collect(nullptr);                                   // no pressed cell
  rig.card->Collect(rig.world().CreateObject("Card"));          // a name without digits
  rig.Press(101);                                               // no items of card 101
  rig.card->Collect(rig.world().CreateObject("x99999999999"));  // more digits than a number
  EXPECT_EQ(rig.Stored(), saved);
  EXPECT_TRUE(rig.db->card.empty());
  EXPECT_EQ(rig.Stacks(kSlimeItem), std::vector<int>{10});
}

TEST(Cards, EachCompleteCardAddsOnePercentToTheExperienceRate) {
  CardRig rig;
  const float base = rig.stat->exp;
  // Card 102 is one short of 500, so two cards count and the rate rises by 2.
  rig.db->card = {{100, 500}, {101, 500}, {102, 499}};
  rig.card->RefreshBonus();
  rig.Step();
  EXPECT_EQ(rig.card->completedCount, 2);
  EXPECT_FLOAT_EQ(rig.stat->exp, base + 2);
  // One item lifts card 102 from 499 to 500. The press itself brings completedCount up to date,
  // with no RefreshBonus call here.
  rig.items->EtcAdd(Card::kFirstItem + 102, 1);
  rig.Press(102);  // the third completes
  rig.Step();
  EXPECT_EQ(rig.card->completedCount, 3);
  EXPECT_EQ(rig.inputs->CardEffect(), 3);
  EXPECT_FLOAT_EQ(rig.stat->exp, base + 3);
  rig.db->card.emplace_back(9999, 500);  // no such card
  rig.Step();
  EXPECT_EQ(rig.inputs->CardEffect(), 3);
}

}  // namespace
