// The drop rolls on scripted draws: the chance against the drop stat, coins by the level
// difference, the quantity bound drawn before every pass, the fan of the loot around the
// foot, and the event row of a running server event for field monsters near the
// character's level.
#include "field/drops/MonsterDrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/GameManager.h"
#include "field/monsters/Monster.h"
#include "items/events/Events.h"
#include "items/loot/Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/FightRig.h"
#include "tests/support/MonsterRow.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using testing_support::FightRig;

// Rolls drops on draws fixed beforehand: a test sets the drop rows, queues the numbers the roll
// will ask for, and then reads the loot lying in the world. The ints serve as coin amounts and
// quantity bounds, the floats as chance rolls, and they have to be queued before the drop, in the
// order of use. A count of zero unscripted draws shows that the roll asked for no more than was
// queued.
constexpr int kCoin = field::MonsterDrop::kCoin;
constexpr int kMaterial = 3010000;
constexpr float kFootX = 10, kFootY = 1.05f;

// A level-10 character; the monster that dies is set for each roll.
struct Roll : FightRig {
  // Needs the world of the rig, which exists by now because the base class is constructed before
  // the members.
  testing_support::ScriptedDraws draws = testing_support::FieldDraws(world());

  Roll() : FightRig(10) {}

  // Rolls the drops of monster `id` at `level`, then lets the loot start.
  std::vector<items::Item*> Drop(int id, int level) {
    field::MonsterDrop& d = drops();
    // The result hangs on who died, at which level and where, so all three are set before DropItem
    // runs.
    d.monsterId = id;
    d.monsterLv = level;
    d.position = {kFootX, kFootY};
    d.DropItem();
    std::vector<items::Item*> loot = Loot();
    return loot;
  }
  static std::vector<float> Xs(const std::vector<items::Item*>& loot) {
    std::vector<float> xs;
    // Keeps the order of the loot, which the fan test compares place by place.
    for (const auto* item : loot) xs.push_back(item->object().position().x);
    return xs;
  }
};

TEST(MonsterDrop, CoinsFollowTheLevelDifferenceAndTheChance) {
  struct Case {
    const char* what;
    int monsterLevel, amount;
    float rate, roll;
    int coins;  // 0: no loot
  } cases[] = {
      {"the same level, a sure chance", 10, 100, 100, 1000000, 100},
      {"8 levels above: half", 18, 100, 100, 1, 50},
      {"5 above", 15, 100, 100, 1, 70},
      {"2 above", 12, 100, 100, 1, 85},
      {"2 below", 8, 100, 100, 1, 85},
      {"7 below", 3, 100, 100, 1, 70},
      {"8 below: half", 2, 100, 100, 1, 50},
      {"an amount that comes to less than a coin", 13, 1, 100, 1, 0},
      {"a roll on the chance", 10, 100, 30, 300000, 100},
      {"a roll above it", 10, 100, 30, 300001, 0},
  };
  // The character is level 10, and the difference counts alike in both directions: 2 levels leave
  // 85 of 100 coins, 5 and 7 leave 70, 8 leave 50. One coin at 3 levels comes to a fraction and
  // drops nothing. The chance is a roll out of 1,000,000 with its limit included: at 30 % a roll
  // of 300000 passes and 300001 does not.
  for (const auto& c : cases) {
    Roll f;
    f.Drops({{100, kCoin, 1, 200, c.rate}});
    f.draws.Ints({c.amount}).Floats({c.roll});
    auto loot = f.Drop(100, c.monsterLevel);
    ASSERT_EQ(loot.size(), c.coins ? 1u : 0u) << c.what;
    if (c.coins) {
      EXPECT_EQ(loot[0]->itemNum, 0) << c.what;
      EXPECT_EQ(loot[0]->coin, c.coins) << c.what;
    }
    EXPECT_EQ(f.draws.unscripted(), 0) << c.what << ": the chance is drawn either way";
  }
}

// The quantity is the number of passes made before a bound drawn at each pass is
// reached: the bound is drawn again before every pass, the first included.
TEST(MonsterDrop, TheQuantityBoundIsDrawnBeforeEveryPass) {
  struct Case {
    const char* what;
    int min, max;
    std::initializer_list<int> bounds;
    size_t made;
  } cases[] = {
      {"one of one", 1, 1, {1, 1}, 1},
      {"a first bound of 3, a second of 1", 1, 3, {3, 1}, 1},
      {"bounds 2, 3, 2", 1, 3, {2, 3, 2}, 2},
      {"bounds 3, 3, 3, 3", 1, 3, {3, 3, 3, 3}, 3},
      {"min 0 may make none", 0, 2, {0}, 0},
  };
  // A pass is made while the number made so far is below the bound just drawn. With 2, 3, 2: 0 < 2
  // makes one, 1 < 3 makes another, 2 < 2 stops, so two are made from three draws.
  for (const auto& c : cases) {
    Roll f;
    f.Drops({{100, kMaterial, c.min, c.max, 100}});
    f.draws.Floats({1}).Ints(c.bounds);
    EXPECT_EQ(f.Drop(100, 10).size(), c.made) << c.what;
    EXPECT_EQ(f.draws.unscripted(), 0) << c.what;
    // A prefix test: nothing stands between the names of the queues, so no scripted draw is left
    // over. With the line above, the roll used exactly the numbers given.
    EXPECT_EQ(f.draws.script().State().rfind("floats ints raw", 0), 0u) << c.what;
  }
}

TEST(MonsterDrop, TheLootFansOutFromTheFootAndACoinDropShiftsTheFan) {
  struct Case {
    const char* what;
    std::initializer_list<tables::DropTable> rows;
    std::initializer_list<int> ints;
    std::initializer_list<float> floats;
    std::vector<float> xs;
  } cases[] = {
      {"five of one item",
       {{100, kMaterial, 1, 5, 100}},
       {5, 5, 5, 5, 5, 5},
       {1},
       {kFootX, kFootX + 0.35f, kFootX - 0.35f, kFootX + 0.7f, kFootX - 0.7f}},
      {"coins first, then two items: the count goes on from the coins",
       {{100, kCoin, 5, 5, 100}, {100, kMaterial, 1, 2, 100}},
       {5, 2, 2, 2},
       {1, 1},
       {kFootX, kFootX + 0.35f, kFootX - 0.35f}},
  };
  // Loot goes to the middle, then right and left in turn, 0.35 further out after each pair. Five
  // items take six bounds, since the last one ends the loop. In the second case the first int is
  // the coin amount, and the coins hold the middle place, so the items start at the right.
  for (const auto& c : cases) {
    Roll f;
    f.Drops(c.rows);
    f.draws.Ints(c.ints).Floats(c.floats);
    const std::vector<float> xs = Roll::Xs(f.Drop(100, 10));
    ASSERT_EQ(xs.size(), c.xs.size()) << c.what;
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4) << c.what << " " << i;
  }
}

TEST(MonsterDrop, TheDropStatScalesTheChance) {
  Roll f;
  f.db().purchase.emplace_back(301);  // the drop pass: 200 %
  // The step lies between the purchase and the roll so that the drop stat can take the pass up.
  f.Steps(1);
  f.Drops({{100, kMaterial, 1, 1, 40}});
  // At the plain 40 % only rolls up to 400000 would pass, so this one succeeds through the doubled
  // stat alone.
  f.draws.Floats({800000}).Ints({1, 1});
  EXPECT_EQ(f.Drop(100, 10).size(), 1u) << "40 % at 200 % is a roll up to 800000";
}

TEST(MonsterDrop, TheRunningEventAddsItsFirstRowForFieldMonstersNearTheCharactersLevel) {
  struct Case {
    const char* what;
    int event, id, level;
    bool drops;
  } cases[] = {
      {"event 2, a field monster of the same level", 2, 100, 10, true},
      {"4 levels above", 2, 100, 14, true},
      {"4 below", 2, 100, 6, true},
      {"5 above", 2, 100, 15, false},
      {"5 below", 2, 100, 5, false},
      {"a dungeon's monster", 2, 10000, 10, false},
      {"no event", 0, 100, 10, false},
      {"an event without rows", 7, 100, 10, false},
  };
  for (const auto& c : cases) {
    Roll f;
    engine::Object* manager = f.world().CreateObject("GameManager");
    manager->AddComponent<core::GameManager>()->eventNum = c.event;
    // The monster has no rows of its own, so any loot here must come from the event.
    f.Drops({});
    // Event 2 has two rows, of which only the first may drop. The row of event 1 stands ahead of
    // them, so taking the first row of the whole table would show as 2040001.
    items::Events::Instance()->eventDropDB = tables::RowList<tables::EventDropTable>(
        {{1, 2040001, 1, 1, 100}, {2, 2040002, 1, 1, 100}, {2, 2040003, 1, 1, 100}});
    f.draws.Floats({1}).Ints({1, 1});
    auto loot = f.Drop(c.id, c.level);
    ASSERT_EQ(loot.size(), c.drops ? 1u : 0u) << c.what;
    if (c.drops) {
      EXPECT_EQ(loot[0]->itemNum, 2040002) << c.what << ": the first row of the event";
      EXPECT_EQ(f.draws.unscripted(), 0) << c.what;
    }
  }
}

TEST(MonsterDrop, TheLootOfAKillLiesAtTheMonstersFoot) {
  FightRig f;
  // With no attack and no speed the monster stays where it lands, which is what lets the x of the
  // loot be compared with 8.
  field::Monster& m = *f.FixtureMonster(testing_support::MonsterRow({.attack = 0, .speed = 0}), 8,
                                        FightRig::kPlatform + 0.5f)
                           ->GetComponent<field::Monster>();
  f.Drops({{100, kMaterial, 1, 1, 100}});
  f.Steps(1);
  // Queued after the monster's first frame, so nothing drawn in that frame can use these numbers
  // up.
  testing_support::FieldDraws(f.world()).Floats({1}).Ints({1, 1});
  // Damage equal to all its HP kills it in one blow, and the loot is looked for a frame later.
  m.DamageCalculation(m.hp);
  f.Steps(1);
  auto loot = f.Loot();
  ASSERT_EQ(loot.size(), 1u);
  EXPECT_FLOAT_EQ(loot[0]->object().position().x, 8);
  EXPECT_NEAR(loot[0]->object().position().y, FightRig::kPlatform + 0.05f, 0.1f)
      << "on the platform, at the foot";
}

}  // namespace
