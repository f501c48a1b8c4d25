// The dungeon, dungeon run and crafting screens in a real window (Xvfb in CI): the
// dungeon window opened from the menu with its entry buttons, entries left and level
// locks; a boss dungeon with its timer and exit button; the crafting window with a
// recipe selected and a short ingredient in red.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/Menu.h"
#include "core/screens/Slots.h"
#include "field/npc/Npc.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/content/Content.h"
#include "progression/content/Content_Count.h"
#include "progression/content/Content_Timer.h"
#include "progression/content/Craft.h"
#include "scenes/ContentWindows.h"
#include "scenes/GameScenes.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::Area;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

// The checks find a widget by counting pixels near these flat colours, so a colour changed in the
// scenes has to be changed here too.
constexpr engine::Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr engine::Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr engine::Color kLock{0.05f, 0.05f, 0.08f, 1};
constexpr engine::Color kExit{0.6f, 0.25f, 0.25f, 1};
constexpr engine::Color kShort{1, 0, 0, 1};

// world refers into game, so game has to stay declared first.
struct InWindow {
  testing_support::GameInWindow game;
  engine::World& world = game.world;

  // Map 113 with a character of the level.
  bool Enter(int level) {
    // The level is written through db->slot only after Play(0), and before the wait for the map.
    if (!game.window || !world.LoadSceneNow(scenes::kSlotsScene)) return false;
    game.Frames(3);
    world.FindObjectOfType<core::Slots>()->Play(0);
    game.db->slot->lv = level;
    return Arrive("Map00113");
  }
  // Both waits are bounded: up to 900 ticks, 15 seconds of game time, for the scene, then up to
  // 120 for the fade, where a missing fade counts as clear. A scene that never comes gives false
  // instead of a hang; a fade still running does not fail the call.
  bool Arrive(const std::string& scene) {
    for (int i = 0; i < 900 && world.ActiveSceneName() != scene; ++i) world.Tick(1.0 / 60);
    for (int i = 0; i < 120; ++i) {
      const core::FadeInOut* fade = core::FadeInOut::Instance();
      if (!fade || fade->Clear()) break;
      world.Tick(1.0 / 60);
    }
    game.Frames(5);
    return world.ActiveSceneName() == scene;
  }
  // Clicks the button component directly, without a pointer event, then lets three frames pass so
  // that what it opened is laid out before a check or a shot.
  void ClickIcon(const std::string& name) {
    world.Find("Menu")->FindChild(name)->GetComponent<ui::Button>()->Click();
    game.Frames(3);
  }
};

TEST(ContentWindow, TheDungeonWindowShowsEntriesCountsAndLocks) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  InWindow w;
  ASSERT_TRUE(w.game.window) << w.game.error;
  ASSERT_TRUE(w.Enter(12));
  // Set before the window opens, so that its first drawing already has this row.
  w.game.db->content = {{100, 1}};
  w.world.FindObjectOfType<core::Menu>()->Open();
  w.game.Frames(2);
  w.ClickIcon("Icon14");
  auto* content = progression::Content::Instance();
  ASSERT_NE(content, nullptr);
  auto shot = testing_support::Shoot(w.world, *w.game.window);
  ASSERT_TRUE(shot);
  testing_support::SaveForPeople(*shot, "quomb-23-dungeons");
  // The boss tab's first three panels, which its list shows without scrolling.
  for (size_t i = 0; i < 3; ++i) {
    engine::Object* panel = content->content[i].Get();
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    const Box enter = BoxOf(*panel->FindChild(progression::Content::kEnterButton));
    // A third of the box is enough, because the caption covers part of the button's face; the ink
    // check then asks for the caption itself.
    EXPECT_GT(CountNear(*shot, enter, kButton, 16), Area(enter) / 3) << panel->name;
    EXPECT_GT(Ink(*shot, enter, kButton), 30) << panel->name << ": its caption";
  }
  auto* count = content->object().GetComponent<progression::Content_Count>();
  auto* tabs = content->object().GetComponent<progression::Content_Tab>();
  for (size_t kind = 0; kind < tabs->tab.size(); ++kind) {
    // Children are reached by position: the lock is the fifth child of its tab, and the entries
    // left are the fourth child of the matching tab in Content_Count. Adding or reordering
    // children in the scene moves both.
    const Box lock = BoxOf(*tabs->tab[kind]->children()[4]);
    // The 12 repeats the level given to Enter above. A tab that asks for 12 is open, one that asks
    // for 13 is locked.
    const bool locked = 12 < scenes::kDungeonTabLevels[kind];
    // The lock's box is measured for open tabs as well, where less than a third of it may be dark.
    const int dark = CountNear(*shot, lock, kLock, 20);
    if (locked) {
      EXPECT_GT(dark, Area(lock) / 3) << "tab " << kind << " is locked at level 12";
    } else {
      EXPECT_LT(dark, Area(lock) / 3) << "tab " << kind << " is open at level 12";
    }
    if (kind > 0) {
      EXPECT_GT(Ink(*shot, BoxOf(*count->tab[kind]->children()[3]), {0.07f, 0.09f, 0.14f, 1}), 10)
          << "tab " << kind << ": the entries left";
    }
  }
}

TEST(ContentWindow, ABossDungeonShowsItsTimerAndTheWayOut) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  InWindow w;
  ASSERT_TRUE(w.game.window) << w.game.error;
  ASSERT_TRUE(w.Enter(10));
  // The pointer is taken on map 113 and used again after Map10000 has loaded, so the test relies
  // on this object living through the scene change.
  auto* content = progression::Content::Instance();
  content->Enter(0, "10,10000,180");
  ASSERT_TRUE(w.Arrive("Map10000"));
  auto shot = testing_support::Shoot(w.world, *w.game.window);
  ASSERT_TRUE(shot);
  testing_support::SaveForPeople(*shot, "quomb-23-dungeon-run");
  const Box exit = BoxOf(*content->exitButton);
  EXPECT_GT(CountNear(*shot, exit, kExit, 16), Area(exit) / 3) << "the exit button";
  EXPECT_GT(Ink(*shot, exit, kExit), 30) << "its caption";
  const Box timer = BoxOf(content->timer->timer->object());
  EXPECT_GT(Ink(*shot, timer, {0, 0, 0, 1}), 80) << "the countdown";
  // Any reading from 02:00 to 02:59 passes, so the check does not depend on how many frames the
  // arrival took.
  EXPECT_EQ(content->timer->timer->text.substr(0, 3), "02:");
}

TEST(ContentWindow, CraftingShowsTheSelectedRecipeAndAShortIngredientInRed) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  InWindow w;
  ASSERT_TRUE(w.game.window) << w.game.error;
  ASSERT_TRUE(w.Enter(10));
  w.world.FindObjectOfType<core::Menu>()->Open();
  w.game.Frames(2);
  field::NpcServices::Instance()->Open(field::NpcServices::kCraft);  // its town NPC's tap
  auto* craft = progression::Craft::Instance();
  ASSERT_NE(craft, nullptr);
  ASSERT_FALSE(craft->craftDB.empty());
  // Selects by the product of the first recipe, so the detail pane and costItem below belong to
  // craftDB[0]. The test hands the character no ingredients, and the check for a short one rests
  // on that.
  craft->Click(craft->craftDB[0].craftItem);
  w.game.Frames(3);
  auto shot = testing_support::Shoot(w.world, *w.game.window);
  ASSERT_TRUE(shot);
  testing_support::SaveForPeople(*shot, "quomb-23-crafting");
  EXPECT_TRUE(craft->craftItem->activeSelf());
  const Box detail = BoxOf(*craft->craftItem);
  EXPECT_GT(Ink(*shot, detail, kRow), 200) << "the product and its name";
  engine::Object* first = craft->costItem[0].Get();
  ASSERT_TRUE(first->activeSelf());
  auto* countText = first->children()[2]->GetComponent<ui::Text>();
  // A red component of 1 is also true of white text; the pixel count that follows tells the two
  // apart. Its wide tolerance of 60 lets glyph edges blended with the background count too.
  EXPECT_EQ(countText->color.r, 1) << countText->text;
  EXPECT_GT(CountNear(*shot, BoxOf(countText->object()), kShort, 60), 10)
      << "the short ingredient's count in red: " << countText->text;
}

}  // namespace
