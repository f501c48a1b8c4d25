// Contact damage with scripted draws: the defence, the level factor of normal
// monsters, the spread and evasion, the 1 s blink, what is ignored, and the death
// that the killing step's second contact must not repeat. Loot is marked touched.
#include "field/player/PlayerBody.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "field/monsters/BossAttack.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/Monster.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "field/stats/Stat.h"
#include "items/loot/Item.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/video/SpriteRenderer.h"
#include "tests/support/FieldRig.h"
#include "tests/support/MonsterRow.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using testing_support::FieldRig;
using testing_support::MonsterRow;

constexpr float kNoEvasion = 1000000;  // the highest roll: never an evasion below 100
constexpr int kHp = 2000;              // below level 10's maximum of 2750
// The first patrol choice a fixture monster draws when it starts: to stand for 2 s.
constexpr int kStand = 0;
// Longer than any of these tests runs after making a monster (52 steps of 0.02 s at most), so the
// monster stays in contact and makes no second patrol draw that would use up the script.
constexpr float kPause = 2;

field::PlayerBody& Body(FieldRig& f) {
  return *f.object().GetComponent<field::PlayerBody>();
}

// A character of level 10 (defence 110) standing clear of the platform.
struct Hurt : FieldRig {
  // The character is dropped from a little above the ground and settles before its HP is set, so
  // each test starts at rest with exactly kHp.
  Hurt() : FieldRig(FlatMap(), {.level = 10}) {
    PutAt(16, kGround + 0.4f);
    Settle();
    slot().hp = kHp;
  }
  // Places the monster on the character's position at the time of the call, so the two overlap in
  // the next step. Call it after the draws are scripted, because the new monster draws its patrol
  // choice first.
  engine::Object* Touch(const tables::MonsterTable& row) {
    const engine::Vec3 at = object().position();
    return FixtureMonster(row, at.x, at.y);
  }
};

TEST(PlayerBody, ContactDamageFollowsDefenceLevelSpreadAndEvasion) {
  // Damage is attack less defence, with a floor of 1, then the level factor and the spread in
  // percent: 310 - 110 = 200, which 8 levels above makes 220, and a spread of -10 makes 180. An
  // attack of 100 would give -10 and becomes 1. The factor applies to type 0 only, so types 1 and
  // 2 keep 200 at far-off levels.
  struct Case {
    const char* what;
    int attack, level, type;
    int spread;
    // Evasion counts in steps of 10000 on this roll: at evasion 50 a roll of 500000 still evades
    // and 500001 does not.
    float roll;
    int evasion;
    int damage;
  } cases[] = {
      {"same level", 310, 10, 0, 0, kNoEvasion, 0, 200},
      {"attack below the defence still hurts", 100, 10, 0, 0, kNoEvasion, 0, 1},
      {"8 levels above: 110 %", 310, 18, 0, 0, kNoEvasion, 0, 220},
      {"5 levels above: 107 %", 310, 15, 0, 0, kNoEvasion, 0, 214},
      {"2 levels above: 105 %", 310, 12, 0, 0, kNoEvasion, 0, 210},
      {"1 level below: 100 %", 310, 9, 0, 0, kNoEvasion, 0, 200},
      {"4 levels below: 95 %", 310, 6, 0, 0, kNoEvasion, 0, 190},
      {"7 levels below: 85 %", 310, 3, 0, 0, kNoEvasion, 0, 170},
      {"8 levels below: 75 %", 310, 2, 0, 0, kNoEvasion, 0, 150},
      {"a boss of any level: no factor", 310, 30, 1, 0, kNoEvasion, 0, 200},
      {"the third kind: no factor", 310, 2, 2, 0, kNoEvasion, 0, 200},
      {"spread +10", 310, 10, 0, 10, kNoEvasion, 0, 220},
      {"spread -10", 310, 10, 0, -10, kNoEvasion, 0, 180},
      {"evaded at evasion 50", 310, 10, 0, 0, 500000, 50, 0},
      {"not evaded just above", 310, 10, 0, 0, 500001, 50, 200},
  };
  for (const auto& c : cases) {
    Hurt f;
    if (c.evasion) f.WearBonus(10, c.evasion);
    // Lets the worn bonus reach the stats before the contact, and comes before the script so that
    // the script starts with the monster's own draws.
    f.Steps(1);
    auto draws = testing_support::FieldDraws(f.world());
    // The order is part of the test: the monster draws its patrol choice and pause when it starts,
    // then the contact draws spread and roll. Swapped, the hit would be computed from the patrol's
    // numbers.
    draws.Ints({kStand, c.spread}).Floats({kPause, c.roll});
    f.Touch(MonsterRow({.lv = c.level, .attack = c.attack, .type = c.type}));
    f.Steps(1);
    EXPECT_EQ(kHp - f.slot().hp, c.damage) << c.what;
    EXPECT_TRUE(Body(f).invincible) << c.what << ": an evaded hit blinks too";
    // Zero here means that no draw went beyond the script, so the damage above rests on the
    // scripted numbers alone.
    EXPECT_EQ(draws.unscripted(), 0) << c.what;
  }
}

TEST(PlayerBody, ABossAttackHurtsWithoutALevelFactor) {
  Hurt f;
  // An attack object does not patrol, so the script holds just the hit's spread and roll.
  testing_support::FieldDraws(f.world()).Ints({0}).Floats({kNoEvasion});
  const engine::Vec3 at = f.object().position();
  engine::Object* hit = f.world().CreateObject("BossAttack");
  hit->layer = field::BossAttack::kLayer;
  hit->SetPosition(at);
  // The attack value sits on the object itself, with no monster level to compare: 410 - 110 = 300.
  hit->AddComponent<field::BossAttack>()->attack = 410;
  auto* box = hit->AddComponent<physics::BoxCollider>();
  box->isTrigger = true;
  f.Steps(1);
  EXPECT_EQ(kHp - f.slot().hp, 300);
}

TEST(PlayerBody, AHitBlinksForOneSecondInWhichContactsDoNothing) {
  Hurt f;
  auto draws = testing_support::FieldDraws(f.world());
  // One patrol choice, then spread and roll for two hits. The second pair is for the hit after the
  // blink; a hit during the blink would use it too early and show in the HP.
  draws.Ints({kStand, 0, 0}).Floats({kPause, kNoEvasion, kNoEvasion});
  f.Touch(MonsterRow({.lv = 10, .attack = 310}));
  auto& sprite = *f.object().GetComponent<video::SpriteRenderer>();
  f.Steps(1);
  EXPECT_EQ(f.slot().hp, kHp - 200);
  EXPECT_NEAR(sprite.color.r, 120 / 255.0f, 1e-3) << "grey";
  f.Steps(5);  // 0.1 s: white
  EXPECT_FLOAT_EQ(sprite.color.r, 1);
  // Now 0.9 s after the hit, with the monster still on the spot: HP unchanged and the blink still
  // running. Six more steps pass 1.0 s, and the same contact takes another 200.
  f.Steps(40);  // the monster still touches
  EXPECT_EQ(f.slot().hp, kHp - 200);
  EXPECT_TRUE(Body(f).invincible);
  f.Steps(6);  // past 1.0 s
  EXPECT_EQ(f.slot().hp, kHp - 400) << "hurt again once the blink is over";
  EXPECT_EQ(draws.unscripted(), 0);
}

TEST(PlayerBody, NothingHurtsDuringAFadeOrFromTheDeadOrOffTheMonsterLayer) {
  struct Case {
    const char* what;
    bool fade, dead;
    int layer;
  } cases[] = {{"during a fade", true, false, field::Monster::kLayer},
               {"a dead monster", false, true, field::Monster::kLayer},
               {"a monster off its layer", false, false, 0}};
  for (const auto& c : cases) {
    Hurt f;
    auto draws = testing_support::FieldDraws(f.world());
    // Only the patrol is scripted, so any spread or roll drawn for a refused contact would count
    // as unscripted. That shows the refusal comes before the draws, not just before the damage.
    if (!c.dead) draws.Ints({kStand}).Floats({kPause});  // a dead monster does not patrol
    if (c.fade) core::FadeInOut::Instance()->FadeInPlay();
    engine::Object* m = f.Touch(MonsterRow({.lv = 10, .attack = 310}));
    // Changed after the monster is made but before the first step, so no contact is handled with
    // the old state.
    m->GetComponent<field::Monster>()->die = c.dead;
    m->layer = c.layer;
    f.Steps(3);
    EXPECT_EQ(f.slot().hp, kHp) << c.what;
    EXPECT_FALSE(Body(f).invincible) << c.what;
    EXPECT_EQ(draws.unscripted(), 0) << c.what << ": no draw made but the patrol's";
  }
}

// Two monsters touch in the step that kills: the second finds the character dead, so
// the death (one protection item, one panel, one save) happens once.
TEST(PlayerBody, TheKillingStepsSecondContactDoesNothing) {
  Hurt f;
  // Two items, so that a second death would be visible: it would leave 0 instead of 1.
  f.items().EtcAdd(field::PlayerCalc::kDeathProtection, 2);
  f.slot().hp = 50;
  f.slot().exp = 40;
  // Patrol draws for both monsters come first, then spread and roll for two contacts. The second
  // contact has its numbers ready, so only the check for a dead character keeps it from hitting.
  testing_support::FieldDraws(f.world())
      .Ints({kStand, kStand, 0, 0})
      .Floats({kPause, kPause, kNoEvasion, kNoEvasion});
  f.Touch(MonsterRow({.lv = 10, .attack = 310}));
  f.Touch(MonsterRow({.id = 12, .lv = 10, .attack = 310}));
  f.Steps(1);
  EXPECT_EQ(f.slot().hp, 0);
  EXPECT_TRUE(f.calc().die);
  int protection = 0;
  for (const auto& s : f.items().etcInfo)
    if (s->id == field::PlayerCalc::kDeathProtection) protection += s->quantity;
  EXPECT_EQ(protection, 1) << "one item for one death";
  // The protection item was spent, so the death costs no experience.
  EXPECT_EQ(f.slot().exp, 40);
  EXPECT_TRUE(core::PanelManager::Instance()->Panel_GameOver->activeSelf());
}

TEST(PlayerBody, LootTheTriggerTouchesIsMarked) {
  Hurt f;
  engine::Object* loot = f.world().CreateObject("Loot");
  // The layer is what tells the body that this trigger is loot; touching it sets a flag on the
  // item and leaves the HP alone.
  loot->layer = items::Item::kLayer;
  loot->SetPosition(f.object().position());
  auto* item = loot->AddComponent<items::Item>();
  loot->AddComponent<physics::BoxCollider>()->isTrigger = true;
  f.Steps(1);
  EXPECT_TRUE(item->touch);
  EXPECT_EQ(f.slot().hp, kHp);
}

TEST(PlayerBody, LevelFactorBands) {
  // The difference is monster level minus character level, so a level 18 monster against level 10
  // is 8 and gives 110. Both ends of each inner band are listed, which makes a limit moved by one
  // fail; 20 and -30 check that the outer bands have no end.
  const std::vector<std::pair<int, int>> bands = {
      {20, 110}, {8, 110}, {7, 107}, {5, 107}, {4, 105}, {2, 105}, {1, 100}, {0, 100},
      {-1, 100}, {-2, 95}, {-4, 95}, {-5, 85}, {-7, 85}, {-8, 75}, {-30, 75}};
  for (auto [d, f] : bands) EXPECT_EQ(field::HitLevelFactor(d), f) << d;
}

}  // namespace
