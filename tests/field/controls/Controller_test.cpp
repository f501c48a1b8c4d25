// The control root in the interface and its potion buttons, the quick slots, and the
// desktop keys that press them, with the character of a map the test describes.
#include "field/controls/Controller.h"

#include <gtest/gtest.h>

#include <string>

#include "field/controls/ControllerPotion.h"
#include "field/controls/ControllerSkill.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "field/player/PlayerCostume.h"
#include "field/player/PlayerJump.h"
#include "items/store/ItemDatabase.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/FieldRig.h"

namespace {

using testing_support::FieldRig;

// Presses the controls inside a whole field rig: a test sets up the slot, the bag or the map,
// presses by a direct call, a key or a pointer event, and then compares the character, the bag and
// the interface. What a direct potion call does to HP and to the stack is read at once, while the
// icon, the count and the fill are read after a step, since they are drawn in a frame. Each test
// builds its own rig, so no cooldown or count passes from one to the next.
constexpr int kHpPotion = 2010000;  // restores 150 HP
constexpr int kMpPotion = 2020000;

int Held(int id) {
  return field::ControllerPotion::Held(id);
}

engine::Object& HpButton(FieldRig& f) {
  return *f.controls().potionButton[0].Get();
}

TEST(Controller, APotionButtonShowsItsPotionAndRestsOneSecondAfterAUse) {
  FieldRig f;
  // Low enough for the whole potion to count: 100 + 150 = 250, with nothing cut off at the
  // maximum.
  f.slot().hp = 100;
  f.Steps(1);
  engine::Object& button = HpButton(f);
  // The tests reach the parts of a button by child order: 0 is the icon, 1 the cooldown fill, 2
  // the count. Reordering the children breaks these lookups.
  auto* icon = button.children()[0]->GetComponent<ui::Image>();
  auto* fill = button.children()[1]->GetComponent<ui::Image>();
  auto* count = button.children()[2]->GetComponent<ui::Text>();
  EXPECT_EQ(icon->sprite.path, "Item/2010000");
  EXPECT_EQ(count->text, "100") << "the new character's hundred";
  f.controls().HpPotionUse();
  EXPECT_EQ(f.slot().hp, 250);
  EXPECT_EQ(Held(kHpPotion), 99);
  EXPECT_EQ(f.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/potion"), 1);
  f.Steps(1);
  EXPECT_EQ(count->text, "99");
  EXPECT_GT(fill->fillAmount(), 0.9f);
  f.controls().HpPotionUse();
  EXPECT_EQ(Held(kHpPotion), 99) << "a second press within 1 s does nothing";
  // With the step above, 26 steps have passed since the use, about half a second; the tolerance
  // takes up the odd step.
  f.Steps(25);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f) << "the fill empties over the second";
  // Pressed while the HP button is still resting, so a cooldown shared by the two would leave this
  // stack at 100.
  f.controls().MpPotionUse();
  EXPECT_EQ(Held(kMpPotion), 99) << "the MP button rests on its own";
  // Now 1 + 25 + 26 = 52 steps lie behind the first use, just past the second, so the fill is
  // empty and the next press counts.
  f.Steps(26);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  f.controls().HpPotionUse();
  EXPECT_EQ(Held(kHpPotion), 98);
}

TEST(Controller, APotionButtonWithNothingChosenOrNothingHeld) {
  FieldRig f;
  engine::Object& button = HpButton(f);
  auto* icon = button.children()[0]->GetComponent<ui::Image>();
  auto* count = button.children()[2]->GetComponent<ui::Text>();
  // Id 0 means that no potion is chosen. The bag still holds its hundred, so the press below must
  // not fall back to them.
  f.slot().hpPotion = 0;
  f.Steps(1);
  EXPECT_TRUE(icon->sprite.path.empty());
  EXPECT_FLOAT_EQ(icon->color.a, 0);
  EXPECT_EQ(count->text, "");
  f.controls().HpPotionUse();
  EXPECT_EQ(Held(kHpPotion), 100);
  f.slot().hpPotion = kHpPotion;
  // The removal takes the id as text, while the slot holds it as a number. The rest of the test
  // needs an empty stack, hence the assertion.
  ASSERT_TRUE(f.items().ConsumeRemove(std::to_string(kHpPotion), 100));
  f.Steps(1);
  EXPECT_EQ(icon->sprite.path, "Item/2010000") << "the chosen potion still shows";
  EXPECT_EQ(count->text, "0");
  const int hp = f.slot().hp;
  f.controls().HpPotionUse();
  EXPECT_EQ(f.slot().hp, hp);
}

// A stack whose content row is gone (a foreign save) restores nothing and so is not
// used up either.
TEST(Controller, APotionWithoutItsRowIsNotUsed) {
  FieldRig f;
  f.items().ConsumeAdd(2019999, 3);
  f.slot().hpPotion = 2019999;
  f.slot().hp = 100;
  f.controls().HpPotionUse();
  EXPECT_EQ(f.slot().hp, 100);
  EXPECT_EQ(Held(2019999), 3);
  // Index 0 is the HP button. A refused use must not start the rest either, or the player would
  // wait a second for nothing.
  EXPECT_FALSE(f.controls().object().GetComponent<field::ControllerPotion>()->cool[0]);
}

// A damaged save's stack of none: the potion is taken before it is drunk, so nothing is
// restored for free.
TEST(Controller, AStackHoldingNothingRestoresNothing) {
  FieldRig f;
  auto& stacks = f.items().consumeInfo;
  // The rig's own stack has to go first: with both under one id, the full one could serve the
  // press and hide the empty one.
  std::erase_if(stacks, [](const auto& s) { return s->id == kHpPotion; });
  stacks.push_back(std::make_shared<tables::ConsumeInfo>(kHpPotion, f.items().NewUid(), 0));
  f.slot().hp = 100;
  f.controls().HpPotionUse();
  EXPECT_EQ(f.slot().hp, 100);
  EXPECT_FALSE(f.controls().object().GetComponent<field::ControllerPotion>()->cool[0]);
}

TEST(Controller, NoPotionForTheDead) {
  FieldRig f;
  f.calc().die = true;
  f.Steps(1);
  f.controls().HpPotionUse();
  EXPECT_EQ(Held(kHpPotion), 100);
}

TEST(Controller, QuickSlotsCastTheirEntryAndTheNinthHasNoButton) {
  FieldRig f;
  tables::SlotList::SkillButtons& entries = f.slot().skillButton;
  // An entry holds the skill's number plus one, and 0 is an empty slot: 3 casts skill 2, 1 casts
  // skill 0. Both 9 and -2 lie outside the valid entries and give -1. The ninth entry, 5, would be
  // skill 4, but its slot gives -1 too, as do the indices 9 and -1 outside the array.
  entries = {3, 0, 8, 9, -2, 1, 1, 1, 5};
  struct Case {
    int slot, skill;
  } cases[] = {{0, 2}, {1, -1}, {2, 7}, {3, -1}, {4, -1}, {5, 0}, {8, -1}, {9, -1}, {-1, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(f.controls().QuickSlotSkill(c.slot), c.skill) << "slot " << c.slot;
  EXPECT_EQ(f.controls().skillButton.size(), 8u);
}

TEST(Controller, TheControlsFindTheNewPlayerAfterAMapChange) {
  FieldRig f;
  field::Player* first = f.controls().player.Get();
  EXPECT_EQ(first, &f.hero());
  f.AddMap(FieldRig::FlatMap().Id(902));
  field::MapManager::Instance()->Transport(902, 0);
  ASSERT_TRUE(f.StepUntilScene("Map00902"));
  // The scene is up at this point; the extra frames let the controls look for the player that came
  // with it.
  f.Steps(2);
  // Without this check the comparison below would also pass with both sides null.
  ASSERT_NE(f.controls().player.Get(), nullptr);
  EXPECT_EQ(f.controls().player.Get(), f.player());
}

TEST(Controller, TheDesktopKeysPressTheSameButtons) {
  FieldRig f;
  // Places the character beneath the platform, so that E has a surface above to go to.
  f.PutAt(9, FieldRig::kGround + 0.4f);
  ASSERT_TRUE(f.Settle());
  f.slot().hp = 100;
  // Holds the key for one frame and lets go for another, so that every press is a fresh one and
  // not a key still held.
  auto press = [&](input::Key key) {
    f.Key(key, true);
    f.Steps(1);
    f.Key(key, false);
    f.Steps(1);
  };
  press(input::Key::Z);
  EXPECT_EQ(Held(kHpPotion), 99) << "Z: the HP potion";
  press(input::Key::X);
  EXPECT_EQ(Held(kMpPotion), 99) << "X: the MP potion";
  press(input::Key::E);
  EXPECT_NEAR(f.object().position().y, FieldRig::kPlatform + 0.36f, 0.03f) << "E: teleport up";
  f.Steps(30);
  press(input::Key::Q);
  EXPECT_NEAR(f.object().position().y, FieldRig::kGround + 0.36f, 0.03f) << "Q: teleport down";
  ASSERT_TRUE(f.Settle());
  press(input::Key::Space);
  EXPECT_EQ(f.jump().jumpCount, 1) << "Space: jump";
  ASSERT_TRUE(f.Settle());
  f.Key(input::Key::D, true);
  f.Steps(2);
  EXPECT_EQ(f.stick().leftRight, 1) << "D: the stick right";
  f.Key(input::Key::D, false);
  f.Steps(1);
  EXPECT_EQ(f.stick().leftRight, 0) << "let go, the stick is released once";
  f.stick().leftRight = -1;  // a drag of the stick, which no key undoes
  f.Steps(2);
  EXPECT_EQ(f.stick().leftRight, -1);
  // Zeroed first, because a 0 after the steps has to mean that the keys wrote nothing.
  f.stick().leftRight = 0;
  f.controls().auto_ = true;
  f.Key(input::Key::Right, true);
  f.Key(input::Key::Up, true);
  f.Steps(2);
  EXPECT_EQ(f.stick().leftRight, 0) << "ignored under auto play, as the stick is";
  EXPECT_EQ(f.stick().upDown, 0);
}

// The mouse is the phone's one touch: a drag of the stick walks, a click presses.
TEST(Controller, TheStickAndTheButtonsWorkWithTheMouse) {
  FieldRig f;
  // One event for each frame, so that down, move and up are handled one after another.
  auto pointer = [&](input::PointerEvent::Type type, engine::Vec2 at) {
    f.in().Inject(input::PointerEvent{type, at, {}});
    f.Steps(1);
  };
  auto centre = [](const engine::Object& o) {
    const engine::Vec3 p = o.position();
    return engine::Vec2{p.x, p.y};
  };
  engine::Object& stick = f.stick().object();
  // The stick measures its rest position only some time after the start, and the drag offsets
  // below are taken from that position.
  ASSERT_TRUE(f.stick().ready);
  const engine::Vec2 rest = centre(stick);
  pointer(input::PointerEvent::Type::Down, rest);
  pointer(input::PointerEvent::Type::Move, {rest.x + 20, rest.y});
  pointer(input::PointerEvent::Type::Move, {rest.x + 60, rest.y + 5});
  EXPECT_EQ(f.stick().leftRight, 1);
  const float x = f.object().position().x;
  // No event is sent during these frames: a finger held still must keep the character walking.
  f.Steps(20);
  EXPECT_GT(f.object().position().x, x + 0.5f) << "walks right";
  pointer(input::PointerEvent::Type::Up, {rest.x + 60, rest.y + 5});
  EXPECT_EQ(f.stick().leftRight, 0);
  engine::Object* jump = f.controls().object().FindChild("Jump");
  ASSERT_NE(jump, nullptr);
  pointer(input::PointerEvent::Type::Down, centre(*jump));
  pointer(input::PointerEvent::Type::Up, centre(*jump));
  f.Steps(1);
  EXPECT_EQ(f.jump().jumpCount, 1) << "a click on the jump button";
}

// A saved costume outside the five (a damaged or foreign save) wears the basic set.
TEST(Controller, TheFigureWearsItsCostumesSetAndTheBasicOneForAnUnknownCostume) {
  FieldRig f;
  auto& costume = *f.object().GetComponent<field::PlayerCostume>();
  auto& animator = *f.object().GetComponent<anim::Animator>();
  struct Case {
    int saved;
    size_t set;
  } cases[] = {{3, 3}, {0, 0}, {4, 4}, {5, 0}, {-1, 0}, {77, 0}};
  // One rig runs through all the values, so their order matters: 5 follows 4, and the basic set
  // seen there is a real change back, not a leftover.
  for (const auto& c : cases) {
    f.slot().costumeEquip = c.saved;
    f.Steps(1);
    EXPECT_EQ(animator.controller(), costume.animators[c.set]) << "costume " << c.saved;
  }
}

}  // namespace
