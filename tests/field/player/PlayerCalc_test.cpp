// Level-up, death and regeneration of the character in a map the test describes.
#include "field/player/PlayerCalc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/screens/PanelManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerExp.h"
#include "field/stats/Stat.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "tests/support/FieldRig.h"

namespace {

using testing_support::FieldRig;
using testing_support::MapSpec;

// Reads the live table, so it needs a rig and follows any table a test puts in its place.
int Need(int level) {
  return field::PlayerExp::Instance()->Need(level);
}

// Adds up all stacks of the item, since it may be spread over several entries; 0 when there is
// none.
int Protection(FieldRig& f) {
  int n = 0;
  for (const auto& s : f.items().etcInfo)
    if (s->id == field::PlayerCalc::kDeathProtection) n += s->quantity;
  return n;
}

TEST(PlayerCalc, OneLevelAFrameAndACarryBelowTheNextLevelsNeed) {
  // What exceeds the need is carried over: exactly the need leaves 0, and 10 too much leaves 10. A
  // carry of 1000 is cut to one below the next level's need, so the steps that follow cannot level
  // up again, and the result stays at one level however many frames run.
  struct Case {
    const char* what;
    int level;
    int extra;  // experience beyond the level's need; negative: short of it
    int levelAfter;
    bool carryCapped;
  } cases[] = {
      {"short of the need", 5, -1, 5, false},
      {"exactly the need", 5, 0, 6, false},
      {"a kill worth many levels", 5, 1000, 6, true},
      {"at level 59", 59, 10, 60, false},
  };
  for (const auto& c : cases) {
    FieldRig f(FieldRig::FlatMap(), {.level = c.level});
    const int need = Need(c.level), next = Need(c.level + 1);
    // Nearly dead, so that healing to the new maximum shows.
    f.slot().hp = 1;
    f.slot().exp = need + c.extra;
    f.Steps(3);
    EXPECT_EQ(f.slot().lv, c.levelAfter) << c.what;
    if (c.levelAfter == c.level) {
      EXPECT_EQ(f.slot().exp, need + c.extra) << c.what;
      continue;
    }
    EXPECT_EQ(f.slot().exp, c.carryCapped ? next - 1 : c.extra) << c.what;
    EXPECT_EQ(f.slot().hp, f.stat().hp) << c.what << ": healed to the new maximum";
    // Counted over all three steps: one level-up, one sound.
    EXPECT_EQ(f.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/lv"), 1) << c.what;
  }
}

TEST(PlayerCalc, ALevelUpSaysSoAndIsSaved) {
  FieldRig f(FieldRig::FlatMap(), {.level = 5});
  // Taken before the experience is set, so a difference afterwards can only come from a save made
  // during the steps.
  const std::string before = f.prefs->GetString("data");
  f.slot().exp = Need(5);
  f.Steps(3);
  EXPECT_NE(f.prefs->GetString("data"), before);
  // The message panel need not appear in the same frame as the level-up, so the test waits for it;
  // the pointer is tested first because the panel may not exist yet.
  ASSERT_TRUE(f.runner.StepUntil(
      [&] {
        engine::Object* panel = core::PanelManager::Instance()->Panel_MessageIngame.Get();
        return panel && panel->activeSelf();
      },
      30));
  auto* text = core::PanelManager::Instance()
                   ->Panel_MessageIngame->children()[0]
                   ->children()[0]
                   ->GetComponent<ui::Text>();
  EXPECT_EQ(text->text, "Level up!");
}

TEST(PlayerCalc, TheLastLevelWipesExperienceAboveItsNeed) {
  FieldRig f(FieldRig::FlatMap(), {.level = 60});
  // At level 60 there is nothing to grow into. Experience 5 above the need is set to 0 rather than
  // cut to the need, while exactly the need, checked next, is kept.
  f.slot().exp = Need(60) + 5;
  f.Steps(2);
  EXPECT_EQ(f.slot().lv, 60);
  EXPECT_EQ(f.slot().exp, 0);
  f.slot().exp = Need(60);
  f.Steps(2);
  EXPECT_EQ(f.slot().exp, Need(60)) << "only what passes the need is wiped";
}

// A need of 0 would level up every frame, and a next level without a row would
// leave the carry at -1: neither happens.
TEST(PlayerCalc, ANeedOfZeroNeverLevelsUpAndAMissingNextRowCarriesNothing) {
  FieldRig f(FieldRig::FlatMap(), {.level = 3});
  // A reference to the live table: assigning to it changes what the running character reads from
  // the next step on.
  auto& table = field::PlayerExp::Instance()->expDB;
  // Experience 5 is already past a need of 0, so without a special rule the level would rise at
  // once.
  table = tables::RowList<tables::ExpTable>({{3, 0}, {4, 10}});
  f.slot().exp = 5;
  f.Steps(10);
  EXPECT_EQ(f.slot().lv, 3) << "a need of 0";
  // Level 3 now needs 10 and 500 is far above it, so the level-up happens, but level 4 has no need
  // to cap the carry with.
  table = tables::RowList<tables::ExpTable>({{3, 10}});
  f.slot().exp = 500;
  f.Steps(3);
  EXPECT_EQ(f.slot().lv, 4);
  EXPECT_EQ(f.slot().exp, 0) << "no row for level 4: nothing carried, never below 0";
  f.Steps(10);
  EXPECT_EQ(f.slot().lv, 4) << "and no row means no level-up";
}

TEST(PlayerCalc, ATopLevelAchievementOnlyWhenNoOtherCharacterIsAsHigh) {
  // The new level is 6. Others at 3 and 5 are below it and the achievement counts; one at 6 is
  // enough to stop it, so being equal is not being first.
  struct Case {
    std::vector<int> others;  // levels of the other slots
    bool counted;
  } cases[] = {{{}, true}, {{3, 5}, true}, {{6}, false}, {{2, 7}, false}};
  for (const auto& c : cases) {
    FieldRig f(FieldRig::FlatMap(), {.level = 5});
    int slotId = 1;
    for (int level : c.others) {
      auto other = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
      other->id = slotId++;
      other->lv = level;
      f.db().slots.push_back(other);
    }
    std::vector<int> events;
    // Records each achievement event, so the comparison below checks both the id and that it was
    // raised once.
    f.calc().achievePlus = [&](int id) { events.push_back(id); };
    f.slot().exp = Need(5);
    f.Steps(3);
    ASSERT_EQ(f.slot().lv, 6);
    EXPECT_EQ(events, c.counted ? std::vector<int>{101} : std::vector<int>{})
        << testing::PrintToString(c.others);
  }
}

TEST(PlayerCalc, DeathCostsFivePercentUnlessProtectedAndNamesTheTown) {
  // The protected row starts with two items and ends with one: a death takes a single item and no
  // experience. On the event map neither is touched, though an item is held. Level 1 with no
  // experience stays at 0.
  struct Case {
    const char* what;
    int map;
    int level, exp, protection;
    int expAfter, protectionAfter;
  } cases[] = {
      {"field map", MapSpec::kTestMapId, 5, 50, 0, 50 - 3, 0},  // trunc(64 / 100 x 5)
      {"protected", MapSpec::kTestMapId, 5, 50, 2, 50, 1},
      {"level 1 with no experience", MapSpec::kTestMapId, 1, 0, 0, 0, 0},
      {"event map", 19001, 5, 50, 1, 50, 1},
  };
  for (const auto& c : cases) {
    FieldRig f(FieldRig::FlatMap().Id(c.map), {.level = c.level});
    // For the event row this differs from the loaded map. All rows still expect town 900, so the
    // town follows from the map kept in the slot, not from the one being played.
    f.slot().map = MapSpec::kTestMapId;  // the last field map
    f.slot().exp = c.exp;
    if (c.protection) f.items().EtcAdd(field::PlayerCalc::kDeathProtection, c.protection);
    // Called directly, so everything up to the game-over panel must be done when it returns,
    // without a step.
    f.hero().Die();
    EXPECT_TRUE(f.calc().die) << c.what;
    EXPECT_EQ(f.slot().exp, c.expAfter) << c.what;
    EXPECT_EQ(Protection(f), c.protectionAfter) << c.what;
    EXPECT_EQ(f.slot().map, 900) << c.what << ": the region's town";
    EXPECT_TRUE(core::PanelManager::Instance()->Panel_GameOver->activeSelf()) << c.what;
    f.Steps(30);
    EXPECT_FALSE(f.hero().stand && f.hero().moveVelocity.x != 0) << c.what;
  }
}

TEST(PlayerCalc, RegenerationEveryTenSecondsBelowTheMaximum) {
  FieldRig f;
  f.slot().hp = 100;
  f.slot().mp = 2;
  // Waits for the regeneration itself instead of counting steps, which lines the following counts
  // up with its rhythm. The limit of 520 steps of 0.02 s is 10.4 s, just over one period.
  ASSERT_TRUE(f.runner.StepUntil([&] { return f.slot().hp != 100; }, 520, 0.02));
  EXPECT_EQ(f.slot().hp, 111) << "500 / 50 + 1";
  EXPECT_EQ(f.slot().mp, 3) << "10 / 50 + 1";
  // 9.9 s after the last pass nothing may have changed; the 10 steps that follow reach 10.1 s and
  // bring the next 11 HP.
  f.Steps(495);
  EXPECT_EQ(f.slot().hp, 111);
  f.Steps(10);
  EXPECT_EQ(f.slot().hp, 122);
  f.calc().die = true;
  // 10.2 s, long enough for a pass to fall due and be refused.
  f.Steps(510);
  EXPECT_EQ(f.slot().hp, 122) << "not while dead";
}

TEST(PlayerCalc, NoRegenerationInAnEventMap) {
  FieldRig f(FieldRig::FlatMap().Id(19001));
  f.slot().hp = 100;
  f.Steps(520);
  EXPECT_EQ(f.slot().hp, 100);
}

TEST(PlayerCalc, ACharacterLeftDeadStartsWithFiftyHpAndRegenerates) {
  FieldRig f;
  f.slot().hp = 0;
  f.world().Destroy(&f.object());
  // The old character has to be gone before the new one is made. From here on the test reads the
  // slot only, which outlives the character.
  f.Steps(1);
  f.world().Instantiate("Player/Player");
  f.Steps(1);
  // 50, then the regeneration's first pass, which runs at once.
  EXPECT_EQ(f.slot().hp, field::PlayerCalc::kRevivalHp + 500 / 50 + 1);
}

}  // namespace
