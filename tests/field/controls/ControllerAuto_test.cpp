// Auto play: the hunting step's decisions and the skill reach as tables, switching on
// and off (level, town, event map), the banner and the control canvas, the T key, the
// full inventory, the target choice, and quick slots 0 to 7 pressed, never the ninth.
#include "field/controls/ControllerAuto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/monsters/Monster.h"
#include "field/skills/Skill.h"
#include "field/skills/SkillManager.h"
#include "items/inventory/Inventory.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Key.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/FightRig.h"
#include "tests/support/MonsterRow.h"

namespace {

using field::ControllerAuto;
using Move = ControllerAuto::Move;
using testing_support::FightRig;
using testing_support::MonsterRow;

// The component sits on the same object as the controls. The result is dereferenced without a
// check, so the rig must have it.
ControllerAuto& Auto(FightRig& f) {
  return *f.controls().object().GetComponent<ControllerAuto>();
}

// Counts the skill objects now in the world. A cast makes one, so the tests read this as the
// number of casts while those objects last.
int Skills(FightRig& f) {
  return static_cast<int>(f.world().FindObjectsOfType<field::Skill>().size());
}

std::string Banner(FightRig& f) {
  // An absent banner, a hidden one and one under a hidden parent all give an empty text, so "no
  // banner" is a single comparison for the callers. The words are in its first child.
  engine::Object* banner = Auto(f).autoText.Get();
  if (!banner || !banner->activeInHierarchy()) return {};
  return banner->children()[0]->GetComponent<ui::Text>()->text;
}

void FillInventory(FightRig& f) {
  while (f.items().FreeCells() > 0) f.items().EquipmentStaticAdd(1011001);
}

TEST(ControllerAuto, TheHuntingStepMovesAsTheTargetLies) {
  const engine::Vec3 p{5, 2, 0};
  struct Case {
    const char* what;
    float facing, dx, dy;
    Move move;
  } cases[] = {
      {"in front, facing right", 1, 0.8f, 0.3f, Move::Stand},
      {"in front, facing left", -1, -0.8f, -0.3f, Move::Stand},
      {"at the front's edges", 1, 1, 0.7f, Move::Stand},
      {"0.5 behind a right-facing character turns it", 1, -0.5f, 0, Move::Left},
      {"0.5 behind a left-facing character turns it", -1, 0.5f, 0, Move::Right},
      {"far to the left", 1, -3, 0, Move::Left},
      {"just past the front walks on", 1, 1.2f, 0, Move::Right},
      {"far to the right, higher", -1, 4, 2, Move::Right},
      {"straight above", 1, 0.3f, 2.4f, Move::TeleportUp},
      {"just above the height window", 1, 0.5f, 0.72f, Move::TeleportUp},
      {"straight below", -1, -0.6f, -2.4f, Move::TeleportDown},
  };
  // Across is decided before height: at 4 across and 2 up the step still walks right. A target
  // within 1 in front and 0.7 in height means standing, edges included; within the same width but
  // beyond that height it means a teleport. Behind counts as outside the front even at 0.5, which
  // is what turns the character.
  for (const auto& c : cases)
    EXPECT_EQ(ControllerAuto::Decide(p, c.facing, {p.x + c.dx, p.y + c.dy, 0}), c.move) << c.what;
}

TEST(ControllerAuto, ASkillReachesWhatLiesInsideItsBoxAsTheCastPlacesIt) {
  // Offset (0.8, 0.14), size (1.6, 1): across 0.8 x 0.7 + 0.8 = 1.36 ahead; up to
  // 0.098 + 0.5 above, down to 0.5 - 0.098 below.
  const ControllerAuto::Reach strike{{0.8f, 0.14f}, {1.6f, 1.0f}};
  // The box turns with the facing, so a target 1 to the left is reached when facing left and one
  // behind is not. The table brackets the limits: 1.35 and 1.37 around 1.36 ahead, 0.6 just over
  // 0.598 above, and -0.4 and -0.41 around 0.402 below.
  const engine::Vec3 p{5, 2, 0};
  struct Case {
    const char* what;
    float facing, dx, dy;
    bool reached;
  } cases[] = {
      {"ahead, a little above", 1, 1, 0.14f, true},
      {"ahead to the left, facing left", -1, -1, 0.14f, true},
      {"behind", -1, 1, 0.14f, false},
      {"just inside the reach", 1, 1.35f, 0.1f, true},
      {"just past the reach", 1, 1.37f, 0.1f, false},
      {"above the box", 1, 1, 0.6f, false},
      {"inside the box's lower part", 1, 1, -0.4f, true},
      {"under the box", 1, 1, -0.41f, false},
      {"at the character's own height, as written: neither window", 1, 1, 0, false},
      {"at the character's own place", 1, 0, 0.1f, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ControllerAuto::InReach(p, c.facing, {p.x + c.dx, p.y + c.dy, 0}, strike), c.reached)
        << c.what;
}

TEST(ControllerAuto, SwitchingOnNeedsLevelTenAndAFieldOrEventMap) {
  struct Case {
    const char* what;
    int level, map;
    bool on;
    // The lines expected on screen. The refusal in a town is silent; the one for the level gives
    // its reason.
    std::vector<std::string> said;
  } cases[] = {
      {"level 9", 9, 901, false, {"Auto play opens at level 10."}},
      {"a town", 10, 200, false, {}},
      {"a field map", 10, 901, true, {}},
      {"an event map", 10, 10000, true, {}},
  };
  for (const auto& c : cases) {
    // Each case has its own rig, so neither the switch nor the messages carry over. Level 9 is
    // tried on the field map that works at level 10, so the level is the one thing that can refuse
    // it.
    FightRig f(c.level);
    field::MapManager::Instance()->SetTarget_Map(c.map);
    f.controls().Auto();
    EXPECT_EQ(Auto(f).autoOn, c.on) << c.what;
    EXPECT_EQ(f.controls().auto_, c.on) << c.what;
    EXPECT_EQ(f.Said(0.2), c.said) << c.what;
    // The canvas takes no pointer input while auto play is on, so the two flags must be opposites.
    // The component's autoOn and the controls' auto_ must agree in every case.
    EXPECT_EQ(Auto(f).controlCanvas->pointerInput, !c.on) << c.what;
    EXPECT_EQ(!Banner(f).empty(), c.on) << c.what;
  }
}

TEST(ControllerAuto, OffGivesBackTheStickTheCanvasAndTheButtonsLook) {
  FightRig f(10);
  f.controls().Auto();
  ASSERT_TRUE(Auto(f).autoOn);
  EXPECT_EQ(Auto(f).buttons->color, (engine::Color{1, 0, 0, 125.0f / 255}));
  // Stands in for a direction left over from hunting; if switching off did not clear it, the
  // character would go on walking.
  f.stick().leftRight = 1;
  f.controls().AutoOFF();  // as death, item use and the dungeons call it
  EXPECT_FALSE(f.controls().auto_);
  EXPECT_EQ(f.stick().leftRight, 0);
  EXPECT_TRUE(Auto(f).controlCanvas->pointerInput);
  EXPECT_EQ(Banner(f), "");
  // The alpha of 125/255 is the same in both states; red alone marks auto play as on.
  EXPECT_EQ(Auto(f).buttons->color, (engine::Color{1, 1, 1, 125.0f / 255}));
  // Auto() switches over on every call, so two calls end where they began, unlike AutoOFF(), which
  // the test calls to switch off.
  f.controls().Auto();
  f.controls().Auto();
  EXPECT_FALSE(Auto(f).autoOn) << "the button turns it off again";
}

// On the desktop T is the auto button; the keys standing in for the control canvas
// are off with it.
TEST(ControllerAuto, TheTKeyWorksWhileTheControlKeysRest) {
  FightRig f(10);
  // The skill costs 0 MP, so a lack of MP cannot be the reason that no cast follows the slot key
  // below.
  f.SkillValues(0, 1, 3, 0.6f, 0);
  f.Key(input::Key::T, true);
  // The key is held across one step so that the step sees it pressed, then released so that the
  // next press counts as a new one.
  f.Steps(1);
  f.Key(input::Key::T, false);
  ASSERT_TRUE(Auto(f).autoOn);
  f.PressSlot(0);
  f.Key(input::Key::Space, true);
  f.Steps(1);
  f.Key(input::Key::Space, false);
  EXPECT_EQ(Skills(f), 0) << "no monster, and the quick-slot key is off";
  EXPECT_FALSE(f.controls().jump);
  f.Key(input::Key::T, true);
  f.Steps(1);
  f.Key(input::Key::T, false);
  EXPECT_FALSE(Auto(f).autoOn);
  // The same press that did nothing before now casts, which shows that it was the switched-off key
  // that stopped it.
  f.PressSlot(0);
  EXPECT_EQ(Skills(f), 1) << "the key casts again";
}

TEST(ControllerAuto, TheNearestLivingMonsterIsTheTargetAndTheCharacterTurnsToIt) {
  FightRig f(10);
  // The near monster is behind and the far one ahead, so the stick's direction shows which of the
  // two was chosen.
  field::Monster& near = f.MonsterAt(MonsterRow(), FightRig::kHeroX - 0.5f);
  field::Monster& far = f.MonsterAt(MonsterRow(), FightRig::kHeroX + 3);
  f.Steps(1);
  f.controls().Auto();
  f.Steps(6);  // the next step of 0.1 s
  EXPECT_EQ(Auto(f).target.Get(), &near.object());
  EXPECT_EQ(f.stick().leftRight, -1) << "0.5 behind: it turns";
  // The near monster is still the closest one, so the change of target comes from the guard flag
  // and not from distance.
  near.guard = true;
  f.Steps(6);
  EXPECT_EQ(Auto(f).target.Get(), &far.object()) << "a guarding monster is passed over";
  EXPECT_EQ(f.stick().leftRight, 1);
  far.die = true;
  f.Steps(6);
  EXPECT_EQ(Auto(f).target.Get(), nullptr);
  EXPECT_EQ(f.stick().leftRight, 0) << "with no monster alive it stands";
}

TEST(ControllerAuto, AFullInventoryHoldsItIdleUntilThereIsRoom) {
  FightRig f(10);
  f.SkillValues(0, 1, 3, 0.6f, 0);
  // Two units to the left, which would make a hunting character walk. A stick at 0 therefore shows
  // that it is idle and not simply within reach.
  f.MonsterAt(MonsterRow(), FightRig::kHeroX - 2);
  FillInventory(f);
  // The full flag is brought up to date by the steps and not by the adding itself, so it is
  // checked before auto play is switched on.
  f.Steps(2);
  ASSERT_TRUE(items::Inventory::Instance()->full);
  f.controls().Auto();
  // 30 steps are 0.6 s, time for several hunting steps, so a single early one cannot hide a later
  // move or cast.
  f.Steps(30);
  EXPECT_TRUE(Auto(f).autoOn) << "it stays on";
  EXPECT_EQ(f.stick().leftRight, 0);
  EXPECT_EQ(Banner(f), "Inventory full, auto play paused");
  EXPECT_EQ(Skills(f), 0);
  // One free cell is enough. Auto play was not switched off, so nothing has to be pressed for it
  // to go on.
  f.items().equipmentInfo.pop_back();  // one sold
  f.Steps(10);
  EXPECT_EQ(Banner(f), "Auto play");
  EXPECT_EQ(f.stick().leftRight, -1) << "it hunts again by itself";
}

TEST(ControllerAuto, ItPressesTheQuickSlotsThatReachNeverTheNinthEntry) {
  FightRig f(10);
  f.SkillValues(0, 1, 3, 0.6f, 0);
  // A reference to the saved slots, so the changes below act at once on the running controls. A
  // value is the skill's number plus one and 0 means empty.
  auto& slots = f.slot().skillButton;
  slots = {};
  slots[8] = 1;  // the ninth entry has no button
  // Ahead and within the standing range, so the character has no reason to walk and a missing cast
  // can be put down to the slot.
  f.MonsterAt(MonsterRow(), FightRig::kHeroX + 0.9f);
  f.Steps(1);
  f.controls().Auto();
  f.Steps(20);
  EXPECT_EQ(Skills(f), 0) << "the ninth entry is never pressed";
  // Emptied before slot 3 is filled, so the one cast counted below can come from slot 3 alone. The
  // cooldown of 0.6 s outlasts the 3 steps, which keeps it to one.
  slots[8] = 0;
  slots[3] = 1;
  f.Steps(3);
  EXPECT_EQ(Skills(f), 1) << "quick slot 3 reaches the monster ahead";
}

// A monster on the platform straight above: a teleport up, then it stands level.
TEST(ControllerAuto, AMonsterStraightAboveIsReachedByTeleportingUp) {
  FightRig f(10);
  f.PutAt(FightRig::kPlatformLeft + 2, FightRig::kGround + 0.4f);
  // Lets the character come to rest on the ground first, so the rise measured at the end is due to
  // auto play.
  f.Settle();
  // Only 0.2 across from the character, so the height decides the move, and a speed of 0 keeps the
  // monster straight above.
  f.FixtureMonster(MonsterRow({.speed = 0.0f}), FightRig::kPlatformLeft + 2.2f,
                   FightRig::kPlatform + FightRig::kMonsterAbove);
  f.Steps(1);
  f.controls().Auto();
  f.Steps(60);
  EXPECT_GT(f.object().position().y, FightRig::kPlatform) << "it went up";
}

}  // namespace
