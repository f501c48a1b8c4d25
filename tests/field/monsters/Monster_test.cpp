// Monsters on FlatMap: the id in the name and a monster without one or without a row;
// the reaction to a hit by level and type; the stationary monster; the turn at a
// ledge; the chase; the label's colours; a boss's attack loop and its bar, which every
// monster's death closes; the revive at the spawn.
#include "field/monsters/Monster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "field/maps/MapManager.h"
#include "field/monsters/BossAttack.h"
#include "field/monsters/BossHp.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/MonsterMove.h"
#include "field/monsters/MonsterName.h"
#include "field/player/PlayerCalc.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/FieldTemplates.h"
#include "tests/support/FightRig.h"
#include "tests/support/MonsterRow.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using field::Monster;
using field::MonsterMove;
using testing_support::FightRig;
using testing_support::MonsterRow;

bool Shown(const Monster& m, size_t child) {
  return m.child(child)->GetComponent<ui::Canvas>()->enabled();
}

TEST(Monster, TheIdIsTheDigitsBeforeTheFirstParenthesis) {
  struct Case {
    const char* name;
    std::optional<int> id;
  } cases[] = {{"Monster_100", 100},      {"Monster_00101(Clone)", 101},
               {"Boss 10000 (2)", 10000}, {"M1o2n3", 123},
               {"Monster", std::nullopt}, {"Monster(101)", std::nullopt},
               {"", std::nullopt},        {"Monster_99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Monster::IdOf(c.name), c.id) << c.name;
}

// Reported when the map loads and left out of it: never found by a skill, never moving.
TEST(Monster, AMonsterWithoutAnIdOrWithoutARowIsReportedAndLeftOut) {
  testing::internal::CaptureStderr();
  FightRig f;
  f.AddMap(FightRig::FlatMap().Id(903).Monster(4242, 4.5f, 1.5f).Monster(100, 14, 1.5f));
  field::MapManager::Instance()->Transport(903, 0);
  ASSERT_TRUE(f.StepUntilScene("Map00903"));
  f.Steps(2);
  engine::Object* nameless =
      scenes::BuildMonster(f.world(), nullptr, "Slime", {FightRig::kHeroX + 0.5f, 1.5f});
  f.Steps(2);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("\"Monster_4242\" names monster 4242, which the monster table lacks"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\"Slime\" has no monster id in its name"), std::string::npos) << report;
  EXPECT_FALSE(nameless->activeSelf());
  int active = 0;
  for (auto* m : f.world().FindObjectsOfType<Monster>()) active += m->ready();
  EXPECT_EQ(active, 1) << "only the monster with a row plays";
}

TEST(Monster, AHitTurnsTheChaseOnAndStunsANormalMonsterUnlessItIsFarAbove) {
  struct Case {
    const char* what;
    int above;  // monster level minus the character's (level 10)
    int type;
    int64_t damage;
    bool stunned, bars;
  } cases[] = {
      {"a hit", 0, Monster::kNormal, 10, true, true},
      {"4 levels above", 4, Monster::kNormal, 10, true, true},
      {"5 levels above", 5, Monster::kNormal, 10, false, true},
      {"5 above, the killing blow", 5, Monster::kNormal, 1000000, true, false},
      {"a miss", 0, Monster::kNormal, 0, false, true},
      {"a boss", 0, Monster::kBoss, 10, false, false},
      {"a monster with the boss bar", 0, Monster::kBossBar, 10, false, false},
  };
  for (const auto& c : cases) {
    FightRig f(10);
    Monster& m = f.MonsterAt(MonsterRow({.lv = 10 + c.above, .attack = 0, .type = c.type}), 12);
    f.Drops({});
    f.Steps(1);
    if (c.damage == 1000000) m.die = true;  // as the kill handling leaves it
    m.DamageCalculation(c.damage);
    EXPECT_TRUE(m.chase) << c.what;
    EXPECT_EQ(m.damaging, c.stunned) << c.what;
    EXPECT_EQ(Shown(m, Monster::kHpChild), c.bars) << c.what;
    EXPECT_EQ(Shown(m, Monster::kNameChild), c.bars) << c.what;
  }
}

TEST(Monster, AStationaryMonsterNeverMovesNotEvenWhenHit) {
  FightRig f;
  Monster& m = f.MonsterAt(MonsterRow({.attack = 0, .speed = 0}), 12);
  f.Drops({});
  testing_support::FieldDraws(f.world()).Ints({MonsterMove::kRight}).Floats({2});
  f.Steps(30);
  m.DamageCalculation(5);
  f.Steps(60);
  EXPECT_FLOAT_EQ(m.object().position().x, 12);
}

// On the platform from 6 to 12, walking right for 2 s at 0.8 a second from 11: the
// probe ahead of the foot finds no ground past 12 and the monster turns back.
TEST(Monster, APatrolTurnsBackAtALedgeAndStandsStillWithoutGround) {
  FightRig f;
  Monster& m = *f.FixtureMonster(MonsterRow({.attack = 0}), 11, FightRig::kPlatform + 0.5f)
                    ->GetComponent<Monster>();
  f.Drops({});
  testing_support::FieldDraws(f.world())
      .Ints({MonsterMove::kRight, MonsterMove::kStand})
      .Floats({2, 2});
  float rightmost = 0;
  for (int i = 0; i < 100; ++i) {
    f.Steps(1);
    rightmost = std::max(rightmost, m.object().position().x);
  }
  EXPECT_LT(rightmost, 12) << "the front of the foot stops at the edge";
  EXPECT_LT(m.object().position().x, rightmost - 0.3f) << "and walks back";
  Monster& floating = *f.FixtureMonster(MonsterRow({.attack = 0}), 15, 8)->GetComponent<Monster>();
  testing_support::FieldDraws(f.world()).Ints({MonsterMove::kStand}).Floats({2});
  f.Steps(60);
  EXPECT_FLOAT_EQ(floating.object().position().x, 15) << "in the air, standing";
}

TEST(Monster, AHitMonsterFarAwayChasesThePlayer) {
  FightRig f;
  Monster& m = f.MonsterAt(MonsterRow({.attack = 0}), 10);
  f.Drops({});
  testing_support::FieldDraws(f.world()).Ints({MonsterMove::kStand}).Floats({0.1f, 0.2f});
  f.Steps(1);
  m.DamageCalculation(1);
  f.Steps(40);  // the stun, the patrol pause, then the chase's pause
  EXPECT_EQ(m.move()->direction(), MonsterMove::kLeft);
  EXPECT_LT(m.object().position().x, 10);
}

TEST(Monster, TheLabelNamesTheMonsterInTheColourOfItsLevel) {
  struct Band {
    int d;  // character level minus monster level
    const char* colour;
  } bands[] = {{-30, "#FF0452"}, {-8, "#FF0452"}, {-7, "#D6655A"}, {-5, "#D6655A"}, {-4, "#EF8A00"},
               {-2, "#EF8A00"},  {-1, "#FFFFFF"}, {1, "#FFFFFF"},  {2, "#0090EC"},  {4, "#0090EC"},
               {5, "#18B263"},   {7, "#18B263"},  {8, "#9C9A9C"},  {40, "#9C9A9C"}};
  for (const auto& b : bands) EXPECT_STREQ(field::LabelLevelColor(b.d), b.colour) << b.d;
  FightRig f(10);
  Monster& m = f.MonsterAt(MonsterRow({.lv = 17, .attack = 0}), 12);
  f.Drops({});
  f.Steps(1);
  m.DamageCalculation(1);
  m.object().localScale.x = -1;
  f.Steps(1);
  auto* name = m.child(Monster::kNameChild)->GetComponent<field::MonsterName>();
  const ui::Text& label = *name->label;
  EXPECT_EQ(label.text, "Lv.17 Green Slime");
  EXPECT_EQ(label.color, *ui::ParseColorValue("#D6655A"));
  EXPECT_LT(m.child(Monster::kNameChild)->localScale.x, 0) << "turned with the monster";
  EXPECT_GT(m.child(Monster::kNameChild)->lossyScale().x, 0) << "so never mirrored";
}

// A boss alone with the player, near enough not to walk (a dungeon boss is 2 units
// wide: its body just clear of the character): its warning after 1 s, its hit 0.5 s
// later through the hit object, which goes 0.1 s after, every 1.5 s, only while the
// player lives and the bar is open.
TEST(Monster, ABossWarnsAfterASecondHitsHalfASecondLaterAndRepeats) {
  FightRig f(10);
  f.slot().hp = 2000;
  Monster& boss =
      f.MonsterAt(MonsterRow({.lv = 10, .attack = 310, .speed = 0, .type = Monster::kBoss}),
                  FightRig::kHeroX + 1.4f);
  f.Drops({});
  auto draws = testing_support::FieldDraws(f.world());
  // The think routine starts before the first frame has copied the boss's chase: its
  // first choice is a patrol's. Then the two hits' spread and evasion rolls.
  draws.Ints({MonsterMove::kStand, 0, 0}).Floats({2, 1000000, 1000000});
  auto count = [&](const char* name) {
    int n = 0;
    f.world().ForEachObject([&](engine::Object& o) {
      n += o.name == name;
      return true;
    });
    return n;
  };
  // Steps until the named object is there (or gone); how many it took.
  auto until = [&](const char* name, bool there) {
    int steps = 0;
    while ((count(name) > 0) != there && steps < 200) {
      f.Steps(1);
      ++steps;
    }
    return steps;
  };
  f.Steps(1);  // the boss starts: the bar opens and the loop begins
  EXPECT_TRUE(field::BossHp::Instance()->IsOpen());
  EXPECT_EQ(field::BossHp::Instance()->monster.Get(), &boss);
  EXPECT_NEAR(until("BossWarning(Clone)", true), 50, 1) << "the warning at 1 s";
  EXPECT_EQ(f.slot().hp, 2000);
  EXPECT_NEAR(until("BossAttack(Clone)", true), 25, 1) << "the hit 0.5 s later";
  f.Steps(1);
  EXPECT_EQ(f.slot().hp, 2000 - 200) << "attack 310 less the defence of 110, no level factor";
  EXPECT_NEAR(until("BossAttack(Clone)", false), 4, 1) << "gone after 0.1 s";
  EXPECT_NEAR(until("BossAttack(Clone)", true), 70, 1) << "the next one 1.5 s after the first";
  f.Steps(1);
  EXPECT_EQ(f.slot().hp, 2000 - 400);
  EXPECT_EQ(draws.unscripted(), 0);
  f.calc().die = true;
  f.Steps(200);
  EXPECT_EQ(f.slot().hp, 2000 - 400) << "none for the dead";
  EXPECT_EQ(count("BossWarning(Clone)") + count("BossAttack(Clone)"), 0);
}

TEST(Monster, ALeftoverBossHitGoesTheFrameTheBarCloses) {
  FightRig f(10);
  f.MonsterAt(MonsterRow({.lv = 10, .attack = 0, .speed = 0, .type = Monster::kBoss}),
              FightRig::kHeroX + 1.2f);
  f.Drops({});
  ASSERT_TRUE(f.runner.StepUntil(
      [&] { return f.world().FindObjectOfType<field::BossAttack>() != nullptr; }, 100, 0.02));
  field::BossHp::Instance()->Close();
  f.Steps(1);
  EXPECT_EQ(f.world().FindObjectOfType<field::BossAttack>(), nullptr);
}

// The bar closes at every monster's death, the boss's or not.
TEST(Monster, AnyMonstersDeathClosesTheBossBar) {
  FightRig f;
  Monster& boss =
      f.MonsterAt(MonsterRow({.id = 105, .attack = 0, .speed = 0, .type = Monster::kBossBar}), 15);
  Monster& other = f.MonsterAt(MonsterRow({.attack = 0, .speed = 0}), 10);
  f.Drops({});
  f.Steps(1);
  ASSERT_TRUE(field::BossHp::Instance()->IsOpen());
  other.DamageCalculation(other.hp);
  f.Steps(1);
  EXPECT_TRUE(other.die);
  EXPECT_FALSE(boss.die);
  EXPECT_FALSE(field::BossHp::Instance()->IsOpen());
}

TEST(Monster, AKilledWalkerRevivesAtItsSpawnNoLongerChasing) {
  FightRig f;
  Monster& m = f.MonsterAt(MonsterRow({.attack = 0}), 10);
  f.Drops({});
  testing_support::FieldDraws(f.world())
      .Ints({MonsterMove::kLeft, MonsterMove::kStand})
      .Floats({1, 2});
  f.Steps(60);
  ASSERT_LT(m.object().position().x, 9.5f) << "it walked";
  m.DamageCalculation(m.hp);
  f.Steps(1);
  ASSERT_TRUE(m.die);
  m.damageEnd = true;  // as its last number would
  ASSERT_TRUE(f.runner.StepUntil([&] { return !m.die; }, 500, 0.02));
  EXPECT_FLOAT_EQ(m.object().position().x, 10);
  EXPECT_FALSE(m.chase);
  EXPECT_EQ(m.hp, m.hp_Max);
}

}  // namespace
