// The slot screen and the loading screen, in the whole game headless.
#include <gtest/gtest.h>

#include "core/screens/Loading.h"
#include "core/screens/Slots.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Fills a blank character. The id names the cell it belongs to, and map 113 is why playing it
// leads to "Map00113".
std::shared_ptr<tables::SlotList> Character(int id, int lv, int costume) {
  auto c = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
  c->id = id;
  c->lv = lv;
  c->map = 113;
  c->costumeEquip = costume;
  return c;
}

// Puts the characters into the database before loading the scene, then steps one frame, so that
// the screen is built from them. Level and Figure depend on the order of a cell's children: 1 is
// the level text, 2 the animated figure.
struct SlotScreen : GameHarness {
  core::Slots* slots = nullptr;
  explicit SlotScreen(std::vector<std::shared_ptr<tables::SlotList>> saved = {})
      : GameHarness(false) {
    db().slots = std::move(saved);
    runner.Load(scenes::kSlotsScene);
    slots = world().FindObjectOfType<core::Slots>();
    runner.Step(1);
  }
  std::string Level(int i) {
    return slots->slots[i]->children()[1]->GetComponent<ui::Text>()->text;
  }
  const anim::Animator* Figure(int i) {
    return slots->slots[i]->children()[2]->GetComponent<anim::Animator>();
  }
};

TEST(Slots, EmptyCellsShowLevelOneAndSavedOnesTheirLevelAndLook) {
  // The only list entry has id 2, so it must appear in the third cell: the id decides the place,
  // not the position in the list. Its costume 3 picks animators[3], while empty cells use
  // animators[0].
  SlotScreen s({Character(2, 34, 3)});
  ASSERT_EQ(s.slots->slots.size(), 3u);
  ASSERT_GE(s.slots->animators.size(), 4u);
  EXPECT_EQ(s.Level(0), "Lv.1");
  EXPECT_EQ(s.Level(1), "Lv.1");
  EXPECT_EQ(s.Level(2), "Lv.34");
  EXPECT_EQ(s.Figure(0)->controller(), s.slots->animators[0]);
  EXPECT_EQ(s.Figure(2)->controller(), s.slots->animators[3]);
}

TEST(Slots, ACharacterOutsideTheCellsOrLooksIsSkippedOrShownPlainly) {
  SlotScreen s(
      {Character(7, 40, 0), Character(-1, 41, 0), Character(1, 12, 99), Character(0, 5, -2)});
  EXPECT_EQ(s.Level(0), "Lv.5");
  EXPECT_EQ(s.Level(1), "Lv.12");
  EXPECT_EQ(s.Level(2), "Lv.1");
  EXPECT_EQ(s.Figure(1)->controller(), s.slots->animators[0]);
  EXPECT_EQ(s.Figure(0)->controller(), s.slots->animators[0]);
}

TEST(Slots, OnlyTheFirstTapCountsAndTheInterfaceLoadsOnce) {
  SlotScreen s({Character(1, 9, 0)});
  s.slots->Play(1);
  // Slot 0 is empty, so had this tap counted, a new character would have raised the list to two
  // entries.
  s.slots->Play(0);
  s.slots->Play(1);
  EXPECT_EQ(s.db().slotNum, 1);
  EXPECT_TRUE(s.db().slotSelect);
  EXPECT_EQ(s.db().slot->lv, 9);
  EXPECT_EQ(s.db().slots.size(), 1u);
  ASSERT_TRUE(s.StepUntilScene("Map00113"));
  int interfaces = 0;
  s.world().ForEachObject([&](engine::Object& o) {
    interfaces += o.name == "UI" ? 1 : 0;
    return true;
  });
  EXPECT_EQ(interfaces, 1);
}

TEST(Slots, AnEmptySlotMakesANewCharacter) {
  SlotScreen s;
  s.slots->Play(2);
  EXPECT_EQ(s.db().slot->id, 2);
  EXPECT_EQ(s.db().slot->lv, 1);
  EXPECT_EQ(s.db().slots.size(), 1u);
}

// Starts a new character from an empty save and stops at the loading scene. The loading pointer
// belongs to that scene, so read it only before the map takes over.
struct LoadingScreen : SlotScreen {
  core::Loading* loading = nullptr;
  int framesToMap = 0;
  LoadingScreen() {
    slots->Play(0);
    EXPECT_TRUE(StepUntilScene(scenes::kLoadingScene, 10));
    loading = world().FindObjectOfType<core::Loading>();
  }
  // A result equal to the limit means the frames ran out or the map came on the very last one, so
  // callers check the scene name or compare with the limit.
  int FramesUntilMap(int limit) {
    int frames = 0;
    while (world().ActiveSceneName() != "Map00113" && frames < limit) {
      runner.Step(1);
      ++frames;
    }
    return frames;
  }
};

TEST(Loading, AtSixtyFramesASecondTheBarFillsInAbout0_83s) {
  LoadingScreen l;
  ASSERT_NE(l.loading, nullptr);
  const double start = l.world().time().time;
  int frames = l.FramesUntilMap(200);
  ASSERT_EQ(l.world().ActiveSceneName(), "Map00113");
  const double took = l.world().time().time - start;
  // At 0.02 a frame the bar needs 50 frames, and 50 / 60 is about 0.83 s.
  EXPECT_GE(took, 0.8);
  EXPECT_LE(took, 0.9);
  EXPECT_GE(frames, 48);
}

TEST(Loading, AtTimeScaleZeroTheBarStandsStill) {
  LoadingScreen l;
  l.runner.Step(5);
  const float before = l.loading->progress();
  l.world().time().timeScale = 0;
  // Using up all 300 frames shows that the map never came, though at normal speed about 50 would
  // do.
  EXPECT_EQ(l.FramesUntilMap(300), 300);
  EXPECT_FLOAT_EQ(l.loading->progress(), before);
  l.world().time().timeScale = 1;
  EXPECT_LT(l.FramesUntilMap(120), 120);
}

TEST(Loading, BelowReadyTheBarClimbsToTheLoadAndStartsOver) {
  GameHarness g(false);
  engine::Object* o = g.world().CreateObject("Loading");
  auto* bar = o->AddComponent<ui::Slider>();
  auto* loading = o->AddComponent<core::Loading>();
  loading->slider = bar->ref<ui::Slider>();
  // The load is made by hand and passed to Step directly, so the test decides how far it has come.
  engine::SceneLoad load;
  load.progress = 0.3f;
  load.allowSceneActivation = false;
  std::vector<float> shown;
  for (int f = 0; f < 40; ++f) {
    EXPECT_FALSE(loading->Step(load, 1.0f / 60));
    shown.push_back(bar->value());
  }
  EXPECT_FALSE(load.allowSceneActivation);
  int restarts = 0;
  // A value lower than the one before marks a restart. Forty frames hold two full climbs of 15 and
  // part of a third.
  for (size_t i = 1; i < shown.size(); ++i) restarts += shown[i] < shown[i - 1] ? 1 : 0;
  EXPECT_EQ(restarts, 2) << "a climb of 0.3 takes 15 frames of 0.02";
  // The bar never passes the load's progress by more than one frame's step.
  for (float v : shown) EXPECT_LE(v, 0.3f + 0.021f);
  EXPECT_LT(loading->progress(), 0.3f);
  // At 0.9 the load counts as ready: the bar may now run to 1, and Step then allows activation and
  // returns true. The limit of 100 frames keeps a failure from looping forever.
  load.progress = 0.9f;
  int frames = 0;
  while (!loading->Step(load, 1.0f / 60) && frames < 100) ++frames;
  EXPECT_TRUE(load.allowSceneActivation);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

}  // namespace
