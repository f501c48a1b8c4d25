// Casting from the quick slots: the MP cost, the refusals, the skill made facing the
// character's way, the cooldown's fill and seconds, a cooldown of 0, two presses before
// a physics step; the skill values by saved level; the icons of the slots, and the
// slots emptied at the start for skills above the character's level.
#include "field/controls/ControllerSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveCodec.h"
#include "core/screens/InfoText.h"
#include "core/screens/Slots.h"
#include "field/controls/Controller.h"
#include "field/player/Player.h"
#include "field/player/PlayerAttack.h"
#include "field/player/PlayerCalc.h"
#include "field/skills/Skill.h"
#include "field/skills/SkillManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/FightRig.h"

namespace {

using testing_support::FightRig;

field::ControllerSkill& Casting(FightRig& f) {
  return *f.controls().object().GetComponent<field::ControllerSkill>();
}

int Skills(FightRig& f) {
  return static_cast<int>(f.world().FindObjectsOfType<field::Skill>().size());
}

ui::Image& Fill(FightRig& f, int button) {
  return *f.controls()
              .skillButton[static_cast<size_t>(button)]
              ->children()[1]
              ->GetComponent<ui::Image>();
}

ui::Text& Seconds(FightRig& f, int button) {
  return *f.controls()
              .skillButton[static_cast<size_t>(button)]
              ->children()[2]
              ->GetComponent<ui::Text>();
}

TEST(ControllerSkill, ACastSpendsItsMpSavesAndMakesTheSkillFacingTheCharactersWay) {
  FightRig f;
  f.SkillValues(0, 1, 3, 0.6f, 3);
  f.slot().mp = 9;               // level 1 holds 10 at most
  f.object().localScale.x = -1;  // facing left
  f.PressSlot(0);
  EXPECT_EQ(f.slot().mp, 6);
  EXPECT_EQ(core::DecodeSave(f.prefs->GetString("data"), *f.db().storage.cipher).slots[0]->mp, 6);
  auto skills = f.world().FindObjectsOfType<field::Skill>();
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_LT(skills[0]->object().localScale.x, 0) << "it faces left too";
  EXPECT_EQ(skills[0]->object().position().x, f.object().position().x);
  EXPECT_TRUE(Casting(f).cooling(0));
}

TEST(ControllerSkill, NothingIsCastWithoutMpFromAnEmptySlotWhileDeadOrCooling) {
  struct Case {
    const char* what;
    int mp;
    int slot;
    bool dead;
  } cases[] = {{"too little MP", 4, 0, false},
               {"an empty quick slot", 8, 1, false},
               {"a dead character", 8, 0, true}};
  for (const auto& c : cases) {
    FightRig f;
    f.SkillValues(0, 1, 3, 0.6f, 5);
    f.slot().mp = c.mp;
    f.calc().die = c.dead;
    f.PressSlot(c.slot);
    f.Steps(1);
    EXPECT_EQ(Skills(f), 0) << c.what;
    EXPECT_EQ(f.slot().mp, c.mp) << c.what << ": nothing spent";
    EXPECT_TRUE(Casting(f).SkillChange()) << c.what << ": no cooldown";
    if (c.mp < 5) {
      EXPECT_EQ(core::InfoText::Instance()->lines().back(), "\nNot enough MP.") << c.what;
    }
  }
  FightRig f;
  f.SkillValues(0, 1, 3, 2.0f, 0);
  f.PressSlot(0);
  f.Steps(40);  // past the attack window, inside the cooldown
  ASSERT_FALSE(f.hero().attacking()->attack);
  const int made = Skills(f);
  f.PressSlot(0);
  EXPECT_EQ(Skills(f), made) << "a cooling button";
}

// The cast reads the flag the new skill raises at once; the player's copy of it only
// follows at the next physics step.
TEST(ControllerSkill, TwoPressesBeforeAPhysicsStepCastOnce) {
  FightRig f;
  f.SkillValues(0, 1, 3, 0.6f, 3);
  f.SkillValues(1, 1, 3, 0.6f, 3);
  f.slot().skillButton[1] = 2;
  f.slot().mp = 9;
  f.controls().ButtonClick(0);
  EXPECT_FALSE(f.hero().attack) << "the player's copy has not moved";
  EXPECT_TRUE(f.hero().attacking()->attack);
  f.controls().ButtonClick(1);
  EXPECT_EQ(Skills(f), 1);
  EXPECT_EQ(f.slot().mp, 6);
  f.Steps(31);  // the 0.6 s window
  f.controls().ButtonClick(1);
  EXPECT_EQ(f.slot().mp, 3) << "and casts again after it";
}

TEST(ControllerSkill, ACooldownShowsWholeSecondsThenTenthsThenNothing) {
  FightRig f;
  f.SkillValues(0, 1, 3, 3.5f, 0);
  f.PressSlot(0);
  std::vector<std::string> shown{Seconds(f, 0).text};
  float lastFill = 1;
  bool falling = true;
  for (int i = 0; i < 200; ++i) {
    f.Steps(1);
    if (Seconds(f, 0).text != shown.back()) shown.push_back(Seconds(f, 0).text);
    falling = falling && Fill(f, 0).fillAmount() <= lastFill;
    lastFill = Fill(f, 0).fillAmount();
  }
  // Tenths are rounded: "1.0" and "0.0" show for the last twentieth of their second.
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "1.0", "0.9", "0.8", "0.7", "0.6",
                                             "0.5", "0.4", "0.3", "0.2", "0.1", "0.0", ""}));
  EXPECT_TRUE(falling) << "the fill only empties";
  EXPECT_FLOAT_EQ(Fill(f, 0).fillAmount(), 0);
  EXPECT_TRUE(Casting(f).SkillChange());
}

TEST(ControllerSkill, ACooldownOfZeroIsOverAtOnce) {
  FightRig f;
  f.SkillValues(0, 1, 3, 0, 0);
  f.PressSlot(0);
  EXPECT_EQ(Skills(f), 1);
  EXPECT_FALSE(Casting(f).cooling(0));
  EXPECT_FLOAT_EQ(Fill(f, 0).fillAmount(), 0);
  EXPECT_EQ(Seconds(f, 0).text, "");
  EXPECT_TRUE(f.controls().ChangeCheck());
}

TEST(ControllerSkill, SecondsTextTruncatesWholeSecondsAndRoundsTenths) {
  struct Case {
    float remaining;
    const char* text;
  } cases[] = {{3.5f, "3"},    {1.0f, "1"}, {0.99f, "1.0"}, {0.94f, "0.9"},
               {0.05f, "0.1"}, {0.0f, ""},  {-0.01f, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(field::ControllerSkill::SecondsText(c.remaining), c.text) << c.remaining;
}

TEST(SkillManager, TheDamageGrowsFromLevelOneAndTheMpCostOnlyWhenItIsNotFree) {
  FightRig f;
  field::SkillManager& s = f.skills();
  struct Case {
    int saved;  // 0: no entry
    int damage1, mp1, damage0, mp0;
  } cases[] = {{0, 166, 4, 104, 0}, {1, 172, 5, 108, 0}, {5, 196, 9, 124, 0}};
  for (const auto& c : cases) {
    f.slot().skill.clear();
    if (c.saved) f.slot().skill = {{1, c.saved}, {0, c.saved}};
    s.Stat(1);
    s.Stat(0);
    EXPECT_EQ(s.level[1], c.saved + 1);
    EXPECT_EQ(s.damage[1], c.damage1) << "skill 1 at saved level " << c.saved;
    EXPECT_EQ(s.mp[1], c.mp1) << "skill 1 at saved level " << c.saved;
    EXPECT_EQ(s.damage[0], c.damage0) << "skill 0 at saved level " << c.saved;
    EXPECT_EQ(s.mp[0], c.mp0) << "skill 0 costs nothing at every level";
  }
}

TEST(ControllerImage, EachSkillButtonShowsTheIconOfItsSlotsSkill) {
  FightRig f;
  f.slot().skillButton = {1, 0, 3, 0, 0, 0, 0, 0, 0};
  f.Steps(1);
  auto icon = [&](int b) {
    return f.controls()
        .skillButton[static_cast<size_t>(b)]
        ->children()[0]
        ->GetComponent<ui::Image>();
  };
  EXPECT_EQ(icon(0)->sprite.path, "Skill/1000/icon");
  EXPECT_FLOAT_EQ(icon(0)->color.a, 1);
  EXPECT_EQ(icon(2)->sprite.path, "Skill/1002/icon");
  EXPECT_EQ(icon(1)->sprite.path, "");
  EXPECT_FLOAT_EQ(icon(1)->color.a, 0);
}

// A save whose quick slots hold skills above the character's level (skill 1 needs
// level 3, skill 4 level 22): those slots are emptied when the controls start, and
// the emptied slots are saved.
TEST(Controller, SlotsAboveTheCharactersLevelAreEmptiedAtTheStart) {
  testing_support::GameHarness g;
  auto* slots = g.world().FindObjectOfType<core::Slots>();
  ASSERT_NE(slots, nullptr);
  g.runner.Step(1);
  slots->Play(0);
  g.db().slot->lv = 3;
  g.db().slot->skillButton = {1, 2, 5, 0, 0, 0, 0, 0, 5};
  g.db().Save();
  ASSERT_TRUE(g.StepUntilScene("Map00113"));
  EXPECT_EQ(g.db().slot->skillButton, (tables::SlotList::SkillButtons{1, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(
      core::DecodeSave(g.prefs->GetString("data"), *g.db().storage.cipher).slots[0]->skillButton,
      g.db().slot->skillButton);
}

}  // namespace
