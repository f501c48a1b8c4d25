// Loot on FlatMap: kept inside the walls, picked up only once landed while the
// character stands on it, granted by its kind and saved, refused without room (a full
// inventory, coins at their cap) and tried again 3 s later, counted for the
// achievement of pick-ups, and gone 180 s after it fell when left alone.
#include "items/loot/Item.h"

#include <gtest/gtest.h>

#include <string>

#include "core/save/Database.h"
#include "core/save/SaveCodec.h"
#include "core/screens/InfoText.h"
#include "items/loot/Item_Foot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "progression/achievements/Achievement.h"
#include "tests/support/FightRig.h"

namespace {

using testing_support::FightRig;

constexpr int kMaterial = 3010000, kPotion = 2010000, kSword = 1011000;
constexpr int kPickedUp = items::Item::kPickedUp;

// Puts loot just above the ground; an item number of 0 with coins makes a coin drop. The number
// and coins are filled in after Instantiate and before the next step. The world owns the object,
// so the returned pointer dangles once the loot has faded.
items::Item* Drop(FightRig& f, int itemNum, int coin, float x) {
  engine::ConstructionScope scope(f.world());
  engine::Object* o =
      f.world().Instantiate(items::Item::kTemplate, {x, FightRig::kGround + 0.05f, 0});
  auto* item = o->GetComponent<items::Item>();
  item->itemNum = itemNum;
  item->coin = coin;
  return item;
}

// Stacks add their quantity, while each piece of equipment is a record of its own and counts as
// one.
int Held(FightRig& f, int id) {
  int n = 0;
  for (const auto& s : f.items().etcInfo) n += s->id == id ? s->quantity : 0;
  for (const auto& s : f.items().consumeInfo) n += s->id == id ? s->quantity : 0;
  for (const auto& e : f.items().equipmentInfo) n += e->id == id;
  return n;
}

// No saved record means that nothing has been counted yet, which reads as 0.
int PickedUp(FightRig& f) {
  const auto* saved = progression::Achievement::Saved(f.db(), kPickedUp);
  return saved ? saved->count : 0;
}

// Stands the character on the loot and steps until it is picked up, at most 3 s.
bool StandOn(FightRig& f, items::Item* item) {
  // The reference turns empty when the loot is destroyed, so loot that was picked up and has
  // already gone also counts as success and is never read through a dead pointer.
  auto kept = item->ref<items::Item>();
  f.PutAt(item->object().position().x, FightRig::kGround + 0.4f);
  return f.runner.StepUntil([&] { return !kept || kept->flying; }, 150, 0.02);
}

// Each sword takes a cell of its own, which is what brings the loop to its end.
void FillTheInventory(FightRig& f) {
  while (f.items().FreeCells() > 0) f.items().EquipmentStaticAdd(kSword);
}

// The position is already corrected when Drop returns, with no step in between: -3 becomes 0.2 and
// 21 becomes 19.8.
TEST(Loot, LootOutsideTheWallsIsPlacedJustInside) {
  FightRig f;
  EXPECT_FLOAT_EQ(Drop(f, kMaterial, 0, -3)->object().position().x, 0.2f);
  EXPECT_FLOAT_EQ(Drop(f, kMaterial, 0, 21)->object().position().x, 19.8f);
}

TEST(Loot, EachKindIsGrantedSavedLoggedAndCountedCoinsAside) {
  struct Case {
    const char* what;
    int itemNum, coin;
    const char* line;
    int counted;
  } cases[] = {
      {"coins", 0, 250, "\nCoins +250", 0},
      {"a material", kMaterial, 0, "\nPicked up ", 1},
      {"a potion", kPotion, 0, "\nPicked up ", 1},
      {"a sword", kSword, 0, "\nPicked up ", 1},
      {"an id of no kind grants nothing", 4000000, 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    FightRig f;
    const int64_t coins = f.db().coin;
    const int before = c.itemNum ? Held(f, c.itemNum) : 0;
    // This is a copy, unlike the reference taken after the pick-up. A reference would follow the
    // live log, and the comparison for the unknown id could never fail.
    const auto lines = core::InfoText::Instance()->lines();
    items::Item* item = Drop(f, c.itemNum, c.coin, 9);
    f.Steps(60);  // landed
    ASSERT_TRUE(StandOn(f, item)) << c.what;
    f.Steps(40);
    EXPECT_TRUE(f.Loot().empty()) << c.what << ": flown and faded";
    EXPECT_EQ(f.db().coin, coins + c.coin) << c.what;
    // A gain of one is expected only for a case with both an item number and a log line. The
    // unknown id has no line: it is picked up and vanishes, but grants nothing.
    EXPECT_EQ(c.itemNum ? Held(f, c.itemNum) : 0, before + (c.itemNum && c.line ? 1 : 0)) << c.what;
    const auto& now = core::InfoText::Instance()->lines();
    if (c.line) {
      // Only the start of the line is compared, as the item's name follows it.
      EXPECT_EQ(now.back().rfind(c.line, 0), 0u) << c.what << ": " << now.back();
    } else {
      EXPECT_EQ(now, lines) << c.what;
    }
    EXPECT_EQ(PickedUp(f), c.counted) << c.what;
    // The coins are read back from the stored text and not from memory, which shows that the
    // pick-up was saved.
    const tables::SaveData saved =
        core::DecodeSave(f.prefs->GetString("data"), *f.db().storage.cipher);
    EXPECT_EQ(saved.coin, f.db().coin) << c.what << ": saved";
  }
}

TEST(Loot, LootTouchedInTheAirWaitsUntilItHasLanded) {
  FightRig f;
  items::Item* item = Drop(f, kMaterial, 0, FightRig::kHeroX);
  // Three steps are 0.06 s, too short for the loot to land. Touch is already set by then, and the
  // pick-up must follow from the landing without a new contact.
  f.Steps(3);
  EXPECT_TRUE(item->touch) << "the character stands under it";
  EXPECT_FALSE(item->eat);
  EXPECT_FALSE(item->flying);
  ASSERT_TRUE(f.runner.StepUntil([&] { return item->eat; }, 120, 0.02));
  ASSERT_TRUE(f.runner.StepUntil([&] { return item->flying; }, 5, 0.02))
      << "picked up once landed, still touched";
  // The item is granted when the flight to the character begins, not when it ends.
  EXPECT_EQ(Held(f, kMaterial), 1);
}

TEST(Loot, AFullInventoryRefusesANewItemButTakesOneMoreOfAStack) {
  FightRig f;
  // The stack must exist before the cells are filled, otherwise there would be no cell left for
  // it.
  f.items().EtcAdd(kMaterial, 5);
  FillTheInventory(f);
  const int swords = Held(f, kSword);
  items::Item* sword = Drop(f, kSword, 0, 8);
  items::Item* material = Drop(f, kMaterial, 0, 12);
  f.Steps(60);
  core::InfoText& log = *core::InfoText::Instance();
  const size_t lines = log.lines().size();
  f.PutAt(8, FightRig::kGround + 0.4f);
  // The first try falls within these 10 steps, and the pause of 3 s is 150 steps. The next try is
  // therefore due between steps 151 and 160: after 140 more steps the log has not grown, and after
  // another 20 it has one more line.
  f.Steps(10);
  EXPECT_FALSE(sword->flying);
  EXPECT_TRUE(sword->wait) << "the 3 s pause";
  ASSERT_EQ(log.lines().size(), lines + 1);
  EXPECT_EQ(log.lines().back(), "\nYour inventory is full.");
  f.Steps(140);
  EXPECT_EQ(log.lines().size(), lines + 1) << "once per try";
  f.Steps(20);
  EXPECT_EQ(log.lines().size(), lines + 2) << "tried again 3 s later while stood on";
  EXPECT_EQ(Held(f, kSword), swords);
  ASSERT_TRUE(StandOn(f, material)) << "a stack below 200 still takes one";
  EXPECT_EQ(Held(f, kMaterial), 6);
  EXPECT_FALSE(sword->flying) << "the sword stays on the ground";
}

TEST(Loot, CoinsAtTheirCapAreRefusedAndTakenOnceThereIsRoom) {
  FightRig f;
  // There is room for 5 coins and the drop holds 10. It is refused as a whole: no 5 coins are
  // taken, and the full 10 arrive later.
  f.db().coin = core::Database::kCoinCap - 5;
  items::Item* coins = Drop(f, 0, 10, 9);
  f.Steps(60);
  f.PutAt(9, FightRig::kGround + 0.4f);
  f.Steps(5);
  EXPECT_FALSE(coins->flying);
  EXPECT_EQ(core::InfoText::Instance()->lines().back(), "\nYou cannot carry more coins.");
  f.db().coin = 0;
  // 200 steps are 4 s, enough to outlast the 3 s pause.
  ASSERT_TRUE(f.runner.StepUntil([&] { return coins->flying; }, 200, 0.02))
      << "the next try, after the pause";
  EXPECT_EQ(f.db().coin, 10);
}

TEST(Loot, LootLeftAloneFadesAfter180Seconds) {
  FightRig f;
  items::Item* item = Drop(f, kMaterial, 0, 15);
  auto kept = item->ref<items::Item>();
  // 50 steps make a second, so this stops 0.4 s after the 180 s are over, inside the fade of 0.55
  // s. The next 20 steps bring it to 0.8 s, past its end.
  f.Steps(180 * 50 + 20);
  EXPECT_TRUE(kept) << "still there, fading";
  f.Steps(20);
  EXPECT_FALSE(kept) << "gone 0.55 s later";
}

}  // namespace
