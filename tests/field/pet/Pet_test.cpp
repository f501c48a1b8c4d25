// The pet: growth and its refusals as a table (items before coins, the exact need,
// no pet, level 0, the top level and a damaged level above it, a level without a row),
// the panel's texts and stages, the loot it flies to, its snap back to the character,
// and the automatic potions' thresholds, which run with or without a pet.
#include "field/pet/Pet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveCodec.h"
#include "field/pet/Pet_Move.h"
#include "field/pet/Pet_Potion.h"
#include "field/player/Player.h"
#include "field/player/PlayerJump.h"
#include "field/stats/Stat.h"
#include "items/loot/Item.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemStacks.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/video/SpriteRenderer.h"
#include "tests/support/FieldRig.h"

namespace {

using field::Pet;
using testing_support::FieldRig;

// Dereferences the instance unchecked, so a FieldRig has to be built before the first call, as
// each test here does.
Pet& Panel() {
  return *Pet::Instance();
}

// Ownership and level are separate data: the pass is an entry in the purchases, the level a plain
// number. Each call appends another entry, so call it once per rig.
void Own(FieldRig& f, int level) {
  f.db().purchase.emplace_back(field::Stat::kPetPass);
  f.db().petLv = level;
}

int Held(FieldRig& f, int id) {
  return items::ItemStacks::Held(f.items().etcInfo, id);
}

// Empties the whole etc list first, so the counts are exact whatever the rig started with. A count
// of 0 adds no entry at all, and the coins are overwritten, not added.
void Stock(FieldRig& f, int food, int evo, int64_t coins) {
  f.items().etcInfo.clear();
  if (food > 0) f.items().EtcAdd(Pet::kFood, food);
  if (evo > 0) f.items().EtcAdd(Pet::kEvolution, evo);
  f.db().coin = coins;
}

TEST(Pet, GrowthTakesItsNeedsOrIsRefusedChangingNothing) {
  // The first two rows hold exactly what growth takes: level 1 needs 5 food and 5000 coins, level
  // 4 needs 14 food, 2 evolution items and 40000 coins. The refusals next to them lower one number
  // by 1, which pins the edge of each check. The row short of both food and coins expects the item
  // message, which fixes the order of the checks.
  struct Case {
    const char* what;
    bool owned;
    int level, food, evo;
    int64_t coins;
    int levelAfter;
    std::string said;
  } cases[] = {
      {"food, coins exactly", true, 1, 5, 0, 5000, 2, "Your pet grew a level!"},
      {"an evolution level", true, 4, 14, 2, 40000, 5, "Your pet grew a level!"},
      {"one food short, coins short too", true, 1, 4, 0, 10, 1, "Not enough items."},
      {"evolution items short", true, 4, 14, 1, 40000, 4, "Not enough items."},
      {"one coin short", true, 1, 5, 0, 4999, 1, "Not enough coins."},
      {"no pet owned", false, 1, 5, 0, 5000, 1, "This is locked."},
      {"owned at level 0: nothing for free", true, 0, 0, 0, 0, 0, "This is locked."},
      {"the top level", true, 25, 100, 20, 1000000, 25, "This is already at its highest level."},
      {"a damaged level above the top", true, 31, 100, 20, 1000000, 31,
       "This is already at its highest level."},
  };
  for (const auto& c : cases) {
    FieldRig f;
    if (c.owned) Own(f, c.level);
    // Set again outside Own so that the row without a pass still has level 1: its refusal then
    // comes from the missing purchase, not from a level of 0.
    f.db().petLv = c.level;
    Stock(f, c.food, c.evo, c.coins);
    const int64_t coins = f.db().coin;
    Panel().Open();
    f.runner.Step(1);
    Panel().PetExpEvo();
    EXPECT_EQ(f.db().petLv, c.levelAfter) << c.what;
    // Compares the whole list of messages, so a second message or a repeated one fails as well as
    // a wrong text.
    EXPECT_EQ(f.Said(0.2), std::vector<std::string>{c.said}) << c.what;
    // The expected level decides which half of the checks runs: a row whose level stays put must
    // leave coins, food and evolution items as stocked.
    const bool grew = c.levelAfter != c.level;
    if (!grew) {
      EXPECT_EQ(f.db().coin, coins) << c.what << ": nothing taken";
      EXPECT_EQ(Held(f, Pet::kFood), c.food) << c.what;
      EXPECT_EQ(Held(f, Pet::kEvolution), c.evo) << c.what;
      continue;
    }
    // The growing rows are stocked with the exact need, so a correct charge leaves 0 of
    // everything; any remainder means too little was taken.
    EXPECT_EQ(f.db().coin, 0) << c.what;
    EXPECT_EQ(Held(f, Pet::kFood), 0) << c.what;
    EXPECT_EQ(Held(f, Pet::kEvolution), 0) << c.what;
    EXPECT_EQ(f.db().petExp, 0) << c.what;
    // Decodes what was written to the preferences, with the rig's own cipher, to show that the new
    // level was saved and not only changed in memory.
    const auto saved = core::DecodeSave(f.prefs->GetString("data"), *f.db().storage.cipher);
    EXPECT_EQ(saved.petLv, c.levelAfter) << c.what;
  }
}

TEST(Pet, ALevelWithoutARowIsRefusedNeverRead) {
  FieldRig f;
  Own(f, 3);
  Stock(f, 100, 0, 100000);
  // Replaced after the rig is built, so level 3 has no row to take its needs from. The stock is
  // generous, and a growth would show in the level, the coins or the food.
  Panel().petDB = tables::RowList<tables::PetTable>(std::vector<tables::PetTable>{});
  Panel().PetExpEvo();
  EXPECT_EQ(f.db().petLv, 3);
  EXPECT_EQ(f.db().coin, 100000);
  EXPECT_EQ(Held(f, Pet::kFood), 100);
}

TEST(Pet, ThePanelShowsNeedsStagesAndTheTopLevel) {
  FieldRig f;
  Own(f, 4);
  // One food short of 14, the evolution items exactly met and one coin short of 40000: the unmet
  // needs must be red and the met one white, so equality counts as enough.
  Stock(f, 13, 2, 39999);
  Panel().Open();
  f.runner.Step(1);
  EXPECT_FALSE(Panel().panel->activeSelf()) << "owned: no cover";
  EXPECT_EQ(Panel().lv->text, "Lv.4");
  EXPECT_EQ(Panel().optionOld->text, "4%");
  EXPECT_EQ(Panel().optionNew->text, "5% (+1%)");
  EXPECT_EQ(Panel().foodCount->text, "13/14");
  EXPECT_EQ(Panel().foodCount->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(Panel().evoCount->text, "2/2");
  EXPECT_EQ(Panel().evoCount->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Panel().priceText->text, "40,000");
  EXPECT_EQ(Panel().priceText->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(Panel().buttonText->text, "Evolve");
  // Level 4 is still in stage 0, so the first controller is shown.
  EXPECT_EQ(Panel().animator->controller(), Panel().animators[0]);

  f.db().petLv = 24;
  Stock(f, 74, 10, 587878);
  f.runner.Step(1);
  EXPECT_EQ(Panel().buttonText->text, "Evolve");
  EXPECT_EQ(Panel().animator->controller(), Panel().animators[4]);
  Panel().PetExpEvo();
  // The panel's texts and button are read only after another step, since growth changes the data
  // and the panel has to run to show it.
  f.runner.Step(1);
  EXPECT_EQ(f.db().petLv, 25);
  EXPECT_EQ(Panel().lv->text, "Lv.25 (Max)");
  EXPECT_FALSE(Panel().button->activeSelf()) << "the growth button is gone";
  EXPECT_EQ(Panel().animator->controller(), Panel().animators[4]);

  // The expected stages equal level / 5 without the remainder, held at 4: 19 gives 3, 20 gives 4,
  // and 25 and 40 stay at 4. The stage picks an entry of the animators, so the cap matters for the
  // top level and for damaged levels above it.
  struct Stage {
    int level, stage;
  } stages[] = {{0, 0}, {4, 0}, {5, 1}, {19, 3}, {20, 4}, {24, 4}, {25, 4}, {40, 4}};
  for (const auto& s : stages) EXPECT_EQ(Pet::Stage(s.level), s.stage) << s.level;
}

TEST(Pet, WithoutAPetTheCoverHidesThePanel) {
  FieldRig f;
  Panel().Open();
  f.runner.Step(1);
  EXPECT_TRUE(Panel().panel->activeSelf());
}

field::Pet_Move& Mover(FieldRig& f) {
  return *f.world().FindObjectOfType<field::Pet_Move>();
}

// Sets the loot's state by hand instead of letting it drop: `eat` marks it as landed and `wait` as
// held back. Without a step in between, it stays exactly where it is put.
items::Item& LootAt(FieldRig& f, float x, float y, bool landed = true, bool waiting = false) {
  engine::Object* o = f.world().Instantiate(items::Item::kTemplate, {x, y, 0});
  auto* item = o->GetComponent<items::Item>();
  item->eat = landed;
  item->wait = waiting;
  o->children()[1]->SetActive(true);
  return *item;
}

TEST(Pet_Move, ItFliesToTheFarthestLandedLootInRange) {
  FieldRig f;
  Own(f, 1);
  const engine::Vec3 c = f.object().position();
  // Loot is searched for at a height kLootBelow under the point passed in, so the good pieces are
  // placed there.
  const float y = c.y - field::Pet_Move::kLootBelow;
  LootAt(f, c.x + 1, y);
  // The expected pick, 4 away against 1 for the other valid piece. Each piece below it lies
  // farther than 4 but breaks one condition, so dropping any single condition from the search
  // would change the result.
  items::Item& far = LootAt(f, c.x - 4, y);
  LootAt(f, c.x + 5.6f, y);              // past the reach across
  LootAt(f, c.x + 5, y + 0.3f);          // past the height window
  LootAt(f, c.x - 5, y, false);          // still in the air
  LootAt(f, c.x + 4.5f, y, true, true);  // waiting after a refusal
  EXPECT_EQ(Mover(f).ChooseLoot(c).Get(), &far.object());
}

TEST(Pet_Move, APetLeftBehindIsPutAtTheStandingCharacterAndHiddenWhenNotOwned) {
  FieldRig f;
  engine::Object& pet = Mover(f).object();
  f.Steps(1);
  auto* sprite = pet.children()[0]->GetComponent<video::SpriteRenderer>();
  EXPECT_FALSE(sprite->enabled()) << "no pet owned";
  EXPECT_FALSE(pet.GetComponent<physics::BoxCollider>()->enabled());
  Own(f, 7);
  f.Steps(1);
  EXPECT_TRUE(sprite->enabled());
  // Level 7 is in stage 1, hence the second controller.
  EXPECT_EQ(pet.children()[0]->GetComponent<anim::Animator>()->controller(), Mover(f).animators[1]);
  const engine::Vec3 c = f.object().position();
  // A gap of 6 is just over the limit of 5.7, so a single step must close it completely.
  pet.SetPosition({c.x - 6, c.y, 0});
  f.Steps(1);
  EXPECT_FLOAT_EQ(pet.position().x, f.object().position().x) << "more than 5.7 behind";

  // Both the jump's and the hero's standing flags are cleared and the character is lifted, so that
  // nothing reports it as on the ground during the step.
  f.jump().stand = false;
  f.hero().stand = false;
  f.PutAt(c.x, c.y + 3);  // in the air
  pet.SetPosition({c.x - 6, c.y, 0});
  f.Steps(1);
  // Same gap of 6 as before, but still more than 5 after the step: the pet may move closer, while
  // a snap would have brought it to 0.
  EXPECT_LT(pet.position().x, f.object().position().x - 5) << "in the air it only flies";
}

TEST(Pet_Potion, TheLimitsAreTruncatedPercentsOfTheMaxima) {
  // The fraction is cut, never rounded: 1001 x 0.5 = 500.5 gives 500 and 100 x 0.295 = 29.5 gives
  // 29. The ends 0 and 1 give nothing and the full maximum, and a maximum of 0 gives 0.
  struct Case {
    int maximum;
    float threshold;
    int limit;
  } cases[] = {{1001, 0.5f, 500}, {3010, 0.5f, 1505}, {100, 0.295f, 29}, {1099, 0.5f, 549},
               {1000, 1, 1000},   {1000, 0, 0},       {0, 0.5f, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(field::Pet_Potion::Limit(c.maximum, c.threshold), c.limit) << c.maximum;
}

// Kept as the game has it: the potions are taken whether or not a pet is owned.
TEST(Pet_Potion, ASliderSetsTheThresholdKeepsItAndPotionsAreTakenWithoutAPet) {
  FieldRig f;
  auto* potion = f.world().FindObjectOfType<field::Pet_Potion>();
  ASSERT_NE(potion, nullptr);
  // With 1 HP left, a threshold of 0 has a limit of 0, which 1 is not below; at one half the same
  // HP is far below the limit. Only the slider changes between the two checks.
  f.slot().hp = 1;
  f.Steps(15);
  EXPECT_EQ(f.slot().hp, 1) << "a threshold of 0 takes nothing";
  // The value is set through the slider and read back from the preferences, so this covers the
  // path from the control to the stored setting as well as the potion itself.
  potion->slider[0]->SetValue(0.5f);
  f.Steps(10);
  EXPECT_FLOAT_EQ(f.prefs->GetFloat("auto_hp", 0), 0.5f);
  EXPECT_GT(f.slot().hp, 1) << "below half: a potion";
}

}  // namespace
