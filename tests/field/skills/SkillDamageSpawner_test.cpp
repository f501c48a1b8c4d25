// One hit rolled on scripted draws, through every step of the damage formula and the
// bounds of its draws; and the damage objects of a cast: the targets, the numbers,
// the sound slots and the one given back when a map change takes the object away.
#include "field/skills/SkillDamageSpawner.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/sound/SFX.h"
#include "field/maps/MapManager.h"
#include "field/monsters/Monster.h"
#include "field/skills/DamagePopup.h"
#include "field/skills/Skill.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "tests/support/FightRig.h"
#include "tests/support/MonsterRow.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using field::SkillDamageSpawner;
using testing_support::FightRig;
using testing_support::MonsterRow;

// The hit roll runs up to 1000000 and hits when it is at most the chance in percent x 10000, so 1
// hits at any chance from 1 % up. The critical draw is compared with the rate x 100; 10000.1 lies
// above even the bound of rate 100, so it stays normal.
constexpr float kHit = 1, kNoCritical = 10000.1f;
// The guard draw zeroes the damage when it is at most the guard's chance: at 5 % a draw of 500
// zeroes and 501 does not. 10000 therefore passes any chance below 100 %.
constexpr int kNoGuard = 10000;

// A character at level 10 whose plain hit is 1000 on a level-10 normal monster.
SkillDamageSpawner::HitInputs Plain() {
  // Equal hit rates, equal levels and a skill percent of 100 leave the final damage unchanged. The
  // fields not set here keep their defaults, which add no bonus, so each case changes just what it
  // tests.
  SkillDamageSpawner::HitInputs in;
  in.hitRate = 100;
  in.finalDamage = 1000;
  in.characterLevel = 10;
  in.monsterHitRate = 100;
  in.monsterLevel = 10;
  in.damagePercent = 100;
  return in;
}

TEST(SkillDamage, OneHitFollowsTheFormulaAndTheBoundsOfItsDraws) {
  using In = SkillDamageSpawner::HitInputs;
  // Each case edits a copy of the plain inputs. Bonuses are summed before they multiply: damage 50
  // and normal-monster damage 30 give 1000 x 180 % = 1800, not 1000 x 1.5 x 1.3 = 1950. A critical
  // starts at 135 % and critical damage is added to it, so 65 makes 200 %.
  struct Case {
    const char* what;
    void (*set)(In&);
    // In the order drawn: the hit roll, then the critical draw. A miss ends the roll after the
    // first one. With rates 33 and 40 the chance is 3300 / 40 = 82 after truncation, so 820001 is
    // the lowest whole roll that misses.
    std::initializer_list<float> floats;
    // In the order drawn: the guard, then the spread in percent. From 7 levels above the monster
    // the guard is not drawn and the single value is the spread. A miss draws neither.
    std::initializer_list<int> ints;
    // Whole numbers after truncation: 333 x 150 % is 499.5 and gives 499.
    int64_t damage;
    int type;
  } cases[] = {
      {"a plain hit", [](In&) {}, {kHit, kNoCritical}, {kNoGuard, 0}, 1000, 0},
      {"the top roll hits at equal hit rates",
       [](In&) {},
       {1000000, kNoCritical},
       {kNoGuard, 0},
       1000,
       0},
      {"a monster of hit rate 0 is always hit",
       [](In& i) { i.monsterHitRate = 0, i.hitRate = 0; },
       {1000000, kNoCritical},
       {kNoGuard, 0},
       1000,
       0},
      {"half the monster's hit rate: 50 %",
       [](In& i) { i.hitRate = 50; },
       {500000, kNoCritical},
       {kNoGuard, 0},
       1000,
       0},
      {"a roll above the chance misses and draws no more",
       [](In& i) { i.hitRate = 50; },
       {500001},
       {},
       0,
       0},
      {"the chance is an integer quotient",
       [](In& i) { i.hitRate = 33, i.monsterHitRate = 40; },
       {820001},
       {},
       0,
       0},
      {"a critical at rate 10",
       [](In& i) { i.critRate = 10; },
       {kHit, 1000},
       {kNoGuard, 0},
       1350,
       1},
      {"just above the critical bound",
       [](In& i) { i.critRate = 10; },
       {kHit, 1001},
       {kNoGuard, 0},
       1000,
       0},
      {"at rate 100 the top critical draw is normal",
       [](In& i) { i.critRate = 100; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       1000,
       0},
      {"critical damage 65: twice",
       [](In& i) { i.critRate = 1, i.critDamage = 65; },
       {kHit, 1},
       {kNoGuard, 0},
       2000,
       1},
      {"damage and the normal-monster bonus",
       [](In& i) { i.damage = 50, i.normalMonsterDamage = 30; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       1800,
       0},
      {"a boss takes the boss bonus",
       [](In& i) { i.monsterType = 1, i.normalMonsterDamage = 30, i.bossMonsterDamage = 70; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       1700,
       0},
      {"so does a boss-bar monster",
       [](In& i) { i.monsterType = 2, i.bossMonsterDamage = 70; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       1700,
       0},
      {"the skill's percent",
       [](In& i) { i.damagePercent = 250; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       2500,
       0},
      {"each step truncates",
       [](In& i) { i.finalDamage = 333, i.damagePercent = 150; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       499,
       0},
      {"8 levels above the monster: 110 %",
       [](In& i) { i.characterLevel = 18; },
       {kHit, kNoCritical},
       {0},
       1100,
       0},
      {"7 above: 107 %", [](In& i) { i.characterLevel = 17; }, {kHit, kNoCritical}, {0}, 1070, 0},
      {"2 above: 105 %",
       [](In& i) { i.characterLevel = 12; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       1050,
       0},
      {"2 below: 95 %",
       [](In& i) { i.monsterLevel = 12; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       950,
       0},
      {"5 below never zeroed",
       [](In& i) { i.monsterLevel = 15; },
       {kHit, kNoCritical},
       {1, 0},
       850,
       0},
      {"6 below: the guard's 5 %",
       [](In& i) { i.monsterLevel = 16; },
       {kHit, kNoCritical},
       {500, 0},
       0,
       0},
      {"6 below, above the guard",
       [](In& i) { i.monsterLevel = 16; },
       {kHit, kNoCritical},
       {501, 0},
       850,
       0},
      {"8 below: 75 %",
       [](In& i) { i.monsterLevel = 18; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       750,
       0},
      {"25 below: every hit zeroed",
       [](In& i) { i.monsterLevel = 35; },
       {kHit, kNoCritical},
       {10000, 0},
       0,
       0},
      {"spread -10", [](In&) {}, {kHit, kNoCritical}, {kNoGuard, -10}, 900, 0},
      {"spread +10", [](In&) {}, {kHit, kNoCritical}, {kNoGuard, 10}, 1100, 0},
      {"the cap of one hit",
       [](In& i) { i.finalDamage = 2000000; },
       {kHit, kNoCritical},
       {kNoGuard, 0},
       999999,
       0},
  };
  for (const auto& c : cases) {
    In in = Plain();
    c.set(in);
    // A fresh source for each case, so draws left over from one cannot feed the next.
    engine::ScriptedRandom draws;
    for (float f : c.floats) draws.PushFloat(f);
    for (int i : c.ints) draws.PushInt(i);
    const SkillDamageSpawner::Hit hit = SkillDamageSpawner::RollHit(in, draws);
    EXPECT_EQ(hit.damage, c.damage) << c.what;
    EXPECT_EQ(hit.type, c.type) << c.what;
    // Checks the draws themselves: nothing may be left in the queues and nothing may have been
    // drawn beyond them. A formula that took one draw more or fewer would fail here even if its
    // damage came out right.
    EXPECT_EQ(draws.State().rfind("floats ints raw unscripted 0 ", 0), 0u)
        << c.what << ": drew other than scripted: " << draws.State();
  }
}

// Five level-1 monsters in reach of a skill that hits three: three damage objects,
// each hits once; the fifth object would not sound, the fourth does.
struct Crowd : FightRig {
  // Plain pointers to monsters that live in the rig's world, so they may be read only while those
  // monsters exist.
  std::vector<field::Monster*> monsters;
  // The monsters share one spot just in front of the character and have speed 0, so all stay in
  // reach. With attack 0 they do no harm, and the tests give them enough HP to survive the cast.
  Crowd(int count, int hp) {
    for (int i = 0; i < count; ++i)
      monsters.push_back(
          &MonsterAt(MonsterRow({.lv = 1, .attack = 0, .hp = hp, .speed = 0}), kHeroX + 0.3f));
    Drops({});
    Steps(1);  // their first patrol choices
  }
  // Counts monsters that lost HP, not hits: a monster struck twice still counts once.
  int Hit() const {
    int n = 0;
    for (const auto* m : monsters) n += m->hp < m->hp_Max;
    return n;
  }
  // Finds the damage objects that exist at this moment; the list shrinks as they finish.
  std::vector<SkillDamageSpawner*> Spawners() {
    return world().FindObjectsOfType<SkillDamageSpawner>();
  }
};

TEST(SkillDamage, ACastHitsUpToItsTargetCountEachMonsterOnce) {
  Crowd f(5, 100000);
  // Two hits on up to three targets, so the full cast is worth 3 x 2 = 6 numbers.
  f.SkillValues(0, 2, 3, 0.6f, 0);
  f.PressSlot(0);
  f.Steps(5);
  EXPECT_EQ(f.Hit(), 3) << "three of the five";
  EXPECT_EQ(f.Spawners().size(), 3u) << "one damage object each";
  EXPECT_EQ(f.Numbers().size(), 3u) << "each shows its first number";
  // 15 steps make 0.3 s, enough for the second hit. The first numbers have not yet faded, so the
  // count is 6 and not 3.
  f.Steps(10);
  EXPECT_EQ(f.Numbers().size(), 6u) << "and its second 0.12 s later";
  f.Steps(10);
  EXPECT_TRUE(f.Spawners().empty()) << "gone after their last number";
  // Each object that took a sound slot has to return it when it ends; otherwise the counter would
  // creep up and later casts would fall silent.
  EXPECT_EQ(core::SFX::Instance()->skillDamage_Count_0, 0) << "every slot given back";
}

TEST(SkillDamage, FourDamageObjectsSoundAtOnceAndAFifthStaysSilent) {
  Crowd f(5, 100000);
  // As many targets as monsters gives five damage objects. Three hits keep them alive past the
  // single step after which they are counted.
  f.SkillValues(0, 3, 5, 0.6f, 0);
  f.PressSlot(0);
  f.Steps(1);
  auto spawners = f.Spawners();
  ASSERT_EQ(spawners.size(), 5u);
  int sounding = 0;
  // Adds 1 for each object that holds a slot. The shared counter is checked as well, so the
  // objects and the counter have to agree.
  for (auto* s : spawners) sounding += s->holdsSound();
  EXPECT_EQ(sounding, 4);
  EXPECT_EQ(core::SFX::Instance()->skillDamage_Count_0, 4);
}

TEST(SkillDamage, ADamageObjectTakenByAMapChangeGivesItsSoundSlotBack) {
  Crowd f(1, 100000);
  // The destination has to be known before Transport is asked for it.
  f.AddMap(FightRig::FlatMap().Id(902));
  f.SkillValues(0, 50, 3, 0.6f, 0);  // numbers for 6 s: longer than the way out
  f.PressSlot(0);
  f.Steps(1);
  ASSERT_EQ(f.Spawners().size(), 1u);
  // Asserted before leaving: without a held slot, the 0 at the end would prove nothing.
  ASSERT_TRUE(f.Spawners()[0]->holdsSound());
  EXPECT_EQ(core::SFX::Instance()->skillDamage_Count_0, 1);
  // The object is still between two of its numbers when the scene goes, so the slot must come back
  // through its removal and not through its normal end.
  field::MapManager::Instance()->Transport(902, 0);
  ASSERT_TRUE(f.StepUntilScene("Map00902"));
  EXPECT_EQ(core::SFX::Instance()->skillDamage_Count_0, 0)
      << "the slot came back with the object that held it";
}

TEST(SkillDamage, AGuardedMonsterStillClosesTheHitWindow) {
  FightRig f;
  field::Monster& dead = f.MonsterAt(MonsterRow({.lv = 1, .attack = 0, .speed = 0}), 4.3f);
  f.Drops({});
  f.Steps(1);
  // Only the guard flag is set; HP stays full. The monster is still found as a body in reach, but
  // it takes no damage.
  dead.guard = true;
  f.PressSlot(0);
  f.Steps(1);
  auto* skill = f.world().FindObjectOfType<field::Skill>();
  ASSERT_NE(skill, nullptr);
  // The window closes on finding a body, not on dealing damage. If it needed damage, it would stay
  // open over a guarded monster.
  EXPECT_FALSE(skill->windowOpen()) << "the first step that found a body closed it";
  EXPECT_EQ(dead.hp, dead.hp_Max);
  // No damage object is created for a guarded monster, so there is no number and no sound slot to
  // give back.
  EXPECT_TRUE(f.world().FindObjectsOfType<SkillDamageSpawner>().empty());
}

}  // namespace
