// The quest and achievement windows in a real window (Xvfb in CI), opened from the menu
// on map 113 with a claimable row each: the screenshots show the rows, the white claim
// button of the claimable row beside the grey ones, and the red dots of the menu.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/save/Database.h"
#include "core/screens/Menu.h"
#include "core/screens/Slots.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/Achievement_Slot.h"
#include "progression/quests/Quest.h"
#include "progression/quests/Quest_Slot.h"
#include "scenes/GameScenes.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::Area;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;

// Finds the claim button of the row with this id, for either kind of row. The result is null when
// no row has the id, and the callers dereference it at once, so the id must be among the entries
// the test has set up.
template <class RowComponent>
engine::Object* ButtonOf(engine::World& world, int id) {
  for (auto* r : world.FindObjectsOfType<RowComponent>(true))
    if (r->id == id) return r->object().FindChild("Button");
  return nullptr;
}

constexpr engine::Color kWhite{1, 1, 1, 1};
// The grey of a button whose row cannot be claimed yet.
constexpr engine::Color kGrey{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};
constexpr engine::Color kRed{1, 0.2f, 0.2f, 1};

TEST(ProgressWindow, QuestAndAchievementWindowsWithAClaimableRowFromTheMenu) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::GameInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  core::Database* db = game.db;
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  game.Frames(3);
  world.FindObjectOfType<core::Slots>()->Play(0);
  // Waits for the map for at most 600 ticks, ten seconds of game time, so a scene that never
  // arrives fails the next assertion and does not hang the run.
  for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) world.Tick(1.0 / 60);
  ASSERT_EQ(world.ActiveSceneName(), "Map00113");
  game.Frames(60);

  // Written straight into the save before the menu and windows open. Quest 102 is claimable with a
  // count of 1, while 101 is still counting at 120.
  db->quest = {{101, 0, 120}, {102, 0, 1}, {104, 1, 1}};
  // The same pairing for achievements: 100 can be claimed and 101 falls short.
  db->achieve = {{100, 0, 3}, {101, 1, 15}};
  auto* menu = world.FindObjectOfType<core::Menu>();
  ASSERT_NE(menu, nullptr);
  menu->Open();
  auto* quest = progression::Quest::Instance();
  auto* achievement = progression::Achievement::Instance();
  ASSERT_TRUE(quest && achievement);
  quest->Open();
  game.Frames(3);

  auto questShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(questShot);
  testing_support::SaveForPeople(*questShot, "quomb-15b-quests");
  const Box claim = BoxOf(*ButtonOf<progression::Quest_Slot>(world, 102));
  const Box waiting = BoxOf(*ButtonOf<progression::Quest_Slot>(world, 101));
  // More than half of the button's box must have the colour, which leaves room for its caption and
  // edges.
  EXPECT_GT(CountNear(*questShot, claim, kWhite, 12), Area(claim) / 2) << "claimable: white";
  EXPECT_GT(CountNear(*questShot, waiting, kGrey, 12), Area(waiting) / 2) << "counting: grey";
  EXPECT_GT(CountNear(*questShot, BoxOf(*quest->red), kRed, 30), 100) << "the quest icon's red dot";
  EXPECT_GT(CountNear(*questShot, BoxOf(*menu->red), kRed, 30), 100) << "the menu's red dot";

  // Closes the quest window first, so that it is not left open when the achievements are shot.
  quest->Back();
  achievement->Open();
  game.Frames(3);
  auto achieveShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(achieveShot);
  testing_support::SaveForPeople(*achieveShot, "quomb-15b-achievements");
  const Box level = BoxOf(*ButtonOf<progression::Achievement_Slot>(world, 100));
  const Box short_ = BoxOf(*ButtonOf<progression::Achievement_Slot>(world, 101));
  EXPECT_GT(CountNear(*achieveShot, level, kWhite, 12), Area(level) / 2);
  EXPECT_GT(CountNear(*achieveShot, short_, kGrey, 12), Area(short_) / 2);
  EXPECT_GT(CountNear(*achieveShot, BoxOf(*achievement->red), kRed, 30), 100);

  // The claim from the screen pays and the dot goes out.
  ButtonOf<progression::Achievement_Slot>(world, 100)->GetComponent<ui::Button>()->Click();
  // Gives the window time to take in the claim before the dot is read.
  game.Frames(3);
  // An exact total, so the claim must have paid once; no quest was claimed on the way here.
  EXPECT_EQ(db->coin, 10000);
  // Achievement 101 is still short, so nothing claimable is left to keep the dot lit.
  EXPECT_FALSE(achievement->red->activeSelf());
}

}  // namespace
