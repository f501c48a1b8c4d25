// The skill panel: its row texts and lock states as tables, editing a quick slot (the
// refusals while auto play runs or a skill cools down), the pick that moves a skill
// between quick slots and is saved, a passive skill kept out of them, and Red after a
// level-up, which searches all nine entries as written.
#include "field/skills/SkillButtonManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/save/SaveCodec.h"
#include "field/controls/Controller.h"
#include "field/skills/SkillManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/FightRig.h"

namespace {

using field::SkillButtonManager;
using testing_support::FightRig;
using Values = SkillButtonManager::Values;

// The panel belongs to the rig's world, so a FightRig has to exist before this is called.
SkillButtonManager& Panel() {
  return *SkillButtonManager::Instance();
}

// Rows count from 0 while quick slots store skill numbers from 1, so row 2 stands for the skill
// stored as 3. The index is not checked.
engine::Object& Row(int index) {
  return *Panel().content->children()[static_cast<size_t>(index)];
}

// Fetches a component from a direct child of a row; parts that lie deeper, such as the icon image,
// are reached by hand in the tests.
template <class T>
T& Part(int index, size_t child) {
  return *Row(index).children()[child]->GetComponent<T>();
}

// Decodes the text kept in the preferences instead of reading the live slot, so a change that was
// made in memory but not saved shows up as a difference. Only the first character's slots are
// read.
std::array<int32_t, 9> Stored(FightRig& f) {
  const auto save = core::DecodeSave(f.prefs->GetString("data"), *f.db().storage.cipher);
  std::array<int32_t, 9> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = save.slots[0]->skillButton[i];
  return out;
}

// The texts come from static functions of plain values, yet the rig is still built first. The
// next-level line adds one step to each value: damage 150 + 10 = 160 and MP 12 + 2 = 14 in the
// first case.
TEST(SkillButtonManager, TheRowTextsSayLevelRequirementCostsAndDamage) {
  FightRig f;
  struct Case {
    const char* what;
    Values v;
    const char* title;
    const char* detail;
  } cases[] = {
      {"an active skill with a cooldown and MP",
       {.level = 3,
        .mp = 12,
        .mpUp = 2,
        .damage = 150,
        .damageUp = 10,
        .attackCount = 2,
        .mobCount = 3,
        .getLv = 5,
        .coolTime = 4.5f},
       "<color=#BC3600>Lv.3</color> Slash [Required level 5] [Cooldown 4.5 / MP 12]\n"
       "3 Targets   2 Hits",
       "Current level 3 : Damage 150% MP 12\nNext level 4 : Damage 160% MP 14"},
      {"a short cooldown and no MP: no bracket",
       {.level = 1,
        .damage = 100,
        .damageUp = 5,
        .attackCount = 1,
        .mobCount = 1,
        .getLv = 1,
        .coolTime = 0.6f},
       "<color=#BC3600>Lv.1</color> Slash [Required level 1]\n1 Targets   1 Hits",
       "Current level 1 : Damage 100%\nNext level 2 : Damage 105%"},
      {"a cooldown of 0.7 is not shown",
       {.level = 2,
        .mp = 5,
        .damage = 120,
        .attackCount = 1,
        .mobCount = 2,
        .getLv = 3,
        .coolTime = 0.7f},
       "<color=#BC3600>Lv.2</color> Slash [Required level 3] [MP 5]\n2 Targets   1 Hits",
       "Current level 2 : Damage 120% MP 5\nNext level 3 : Damage 120% MP 5"},
      {"a cooldown without MP keeps its separator, as written",
       {.level = 4, .damage = 90, .attackCount = 4, .mobCount = 5, .getLv = 20, .coolTime = 2},
       "<color=#BC3600>Lv.4</color> Slash [Required level 20] [Cooldown 2 / ]\n5 Targets   4 Hits",
       "Current level 4 : Damage 90%\nNext level 5 : Damage 90%"},
      {"the top level has no next line",
       {.level = 25,
        .mp = 30,
        .damage = 400,
        .damageUp = 10,
        .attackCount = 3,
        .mobCount = 4,
        .getLv = 40,
        .coolTime = 8},
       "<color=#BC3600>Lv.25</color> Slash [Required level 40] [Cooldown 8 / MP 30]\n"
       "4 Targets   3 Hits",
       "Current level 25 : Damage 400% MP 30"},
  };
  // The cases bracket the cooldown text: 0.6 and 0.7 leave it out, 2 and 4.5 show it. MP appears
  // only when it is not 0, which is why the second case has no bracket after the required level.
  for (const auto& c : cases) {
    EXPECT_EQ(SkillButtonManager::TitleText(c.v, "Slash"), c.title) << c.what;
    EXPECT_EQ(SkillButtonManager::DetailText(c.v), c.detail) << c.what;
  }
  EXPECT_EQ(SkillButtonManager::LockText({.getLv = 15}), "Lv. 15 Learn");
}

TEST(SkillButtonManager, ALockedOrPassiveSkillCannotBePutIntoAQuickSlot) {
  using Lock = SkillButtonManager::Lock;
  // A level equal to the required one counts as reached, as 10 against 10 shows. A cooldown of 0
  // is what marks a skill as passive: it clears the first flag of the expected lock and leaves the
  // second set.
  struct Case {
    const char* what;
    int level, getLv;
    float coolTime;
    Lock lock;
  } cases[] = {
      {"active, reached", 10, 10, 1.5f, {true, true, false}},
      {"active, above the level", 9, 10, 1.5f, {false, false, true}},
      {"passive, reached: enchanted only", 12, 10, 0, {false, true, false}},
      {"passive, above the level", 3, 10, 0, {false, false, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SkillButtonManager::LockOf(c.level, {.getLv = c.getLv, .coolTime = c.coolTime}),
              c.lock)
        << c.what;
}

TEST(SkillButtonManager, OpenShowsEveryRowOfTheCharacter) {
  FightRig f(10);
  // At character level 10 the first value is just reached and the second is not, so one row of
  // each state can be checked.
  f.skills().getLv[1] = 10;
  f.skills().getLv[2] = 30;
  Panel().Open();
  EXPECT_TRUE(Panel().object().GetComponent<ui::Canvas>()->enabled());
  EXPECT_EQ(Panel().content->children().size(), 8u);
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // beginning of the title and ignores the rest.
  EXPECT_EQ(Part<ui::Text>(1, SkillButtonManager::kTitleChild).text.rfind("<color=#BC3600>Lv.1", 0),
            0u);
  // The lock child is shown on a locked row only, and its own first child carries the text with
  // the required level.
  EXPECT_FALSE(Row(1).children()[SkillButtonManager::kLockChild]->activeSelf());
  EXPECT_TRUE(Row(2).children()[SkillButtonManager::kLockChild]->activeSelf());
  EXPECT_EQ(Row(2)
                .children()[SkillButtonManager::kLockChild]
                ->children()[0]
                ->GetComponent<ui::Text>()
                ->text,
            "Lv. 30 Learn");
}

TEST(SkillButtonManager, PickingMovesASkillToTheEditedQuickSlotAndSaves) {
  FightRig f(30);
  // A reference to the live save slot, so the later checks see what the panel writes without
  // fetching it again.
  auto& slots = f.slot().skillButton;
  // Each entry is a skill number counted from 1, and 0 means empty: skill 1 sits in the first
  // quick slot and skill 3 in the third.
  slots = {1, 0, 3, 0, 0, 0, 0, 0, 0};
  // Every skill is made learnable at level 1, so a refusal later in the test cannot come from the
  // character's level.
  for (int i = 0; i < 8; ++i) f.skills().getLv[static_cast<size_t>(i)] = 1;
  Panel().Open();
  // Pick takes the row index, so 2 is skill 3. Without a Click before it no quick slot is chosen,
  // and the slots stay as they were.
  Panel().Pick(2);
  EXPECT_EQ(slots[2], 3) << "no quick slot is being edited";
  Panel().Click(5);
  // buttonId is the quick slot's index plus 1, which leaves 0 free to mean that nothing is being
  // edited.
  EXPECT_EQ(Panel().buttonId, 6);
  EXPECT_TRUE(Panel().skillSelect->activeSelf());
  // Goes through the row's own button and not through Pick, so the connection between the two is
  // tested as well.
  Part<ui::Button>(2, SkillButtonManager::kSelectChild).Click();
  EXPECT_EQ(slots[5], 3);
  EXPECT_EQ(slots[2], 0) << "a skill sits in one quick slot at most";
  // Read back from the stored save, to show that the pick was written and not just kept in memory.
  EXPECT_EQ(Stored(f)[5], 3);
  EXPECT_EQ(Panel().buttonId, 0);
  EXPECT_FALSE(Panel().skillSelect->activeSelf());
  f.Steps(1);
  EXPECT_EQ(Row(0)
                .children()[SkillButtonManager::kIconChild]
                ->children()[0]
                ->GetComponent<ui::Image>()
                ->sprite.path,
            f.skills().icon[0])
      << "each row shows its skill's icon";
  auto* icon = Panel().skillButton[5]->children()[0]->GetComponent<ui::Image>();
  EXPECT_EQ(icon->sprite.path, f.skills().icon[2]);
  EXPECT_EQ(icon->color.a, 1);
  // An emptied quick slot keeps its image object and hides it with alpha 0; a filled one has alpha
  // 1.
  EXPECT_EQ(Panel().skillButton[2]->children()[0]->GetComponent<ui::Image>()->color.a, 0);

  // Only the cooldown is changed. The skill's level is reached, so being passive is the one reason
  // left for the refusal.
  f.skills().coolTime[4] = 0;  // a passive skill
  Panel().Refresh();
  Panel().Click(1);
  Panel().Pick(4);
  EXPECT_EQ(slots[1], 0) << "a passive skill stays out of the quick slots";
  // The refused pick left the edit open, so Back has to end it as well as close the panel.
  Panel().Back();
  EXPECT_EQ(Panel().buttonId, 0);
  EXPECT_FALSE(Panel().object().GetComponent<ui::Canvas>()->enabled());
}

TEST(SkillButtonManager, EditingIsRefusedWhileAutoPlayRunsOrASkillCools) {
  FightRig f(10);
  // Skill 0 gets one hit, three targets and a cooldown of 3 s, long enough to be still running
  // when the quick slot is clicked.
  f.SkillValues(0, 1, 3, 3.0f, 0);
  f.PressSlot(0);
  Panel().Click(3);
  EXPECT_EQ(Panel().buttonId, 0);
  EXPECT_EQ(f.Said(0.2), std::vector<std::string>{"Wait until every skill has cooled down."});
  // 200 steps make 4 s, longer than the 3 s cooldown, so the second refusal can only come from
  // auto play. The two different messages confirm which rule answered.
  f.Steps(200);
  ASSERT_TRUE(f.controls().ChangeCheck());
  f.controls().Auto();
  Panel().Click(3);
  EXPECT_EQ(Panel().buttonId, 0);
  EXPECT_EQ(f.Said(0.2), std::vector<std::string>{"Turn auto play off first."});
}

TEST(SkillButtonManager, RedPlacesTheFirstSkillOfTheNewLevel) {
  FightRig f;
  auto& skills = f.skills();
  // Required levels by skill index; the number written into a slot is the index plus 1, so level 5
  // brings skill 2.
  skills.getLv = {1, 5, 8, 12, 12, 20, 30, 40};
  auto& slots = f.slot().skillButton;
  slots = {1, 0, 0, 0, 0, 0, 0, 0, 0};  // a new character
  f.slot().lv = 4;
  Panel().Red();
  EXPECT_FALSE(Panel().red->activeSelf()) << "level 4 unlocks nothing";
  f.slot().lv = 5;
  Panel().Red();
  // Skill 1 in the first quick slot gives way to the new skill here, although the other eight
  // slots are empty.
  EXPECT_EQ(slots[0], 2) << "the first skill's slot takes the new one";
  EXPECT_TRUE(Panel().red->activeSelf());
  EXPECT_EQ(f.Said(0.2), std::vector<std::string>{"A new skill is ready!"});
  EXPECT_EQ(Stored(f)[0], 2);
  f.slot().lv = 8;
  Panel().Red();
  // The first slot now holds skill 2 and is left alone, so skill 3 goes to the next entry that is
  // 0.
  EXPECT_EQ(slots[1], 3) << "then the first empty slot";
  f.slot().lv = 12;
  Panel().Red();
  EXPECT_EQ(slots[2], 4) << "of two skills of one level only the first";
  EXPECT_EQ(slots[3], 0);
  // Only the last of the nine entries is 0, so a search that stopped after eight would find no
  // place for the skill of level 40.
  slots = {2, 3, 4, 5, 6, 7, 8, 2, 0};
  f.slot().lv = 40;
  Panel().Red();
  EXPECT_EQ(slots[8], 8) << "the ninth entry is searched too, as written";
}

// A real level-up reaches Red through the character's experience.
TEST(SkillButtonManager, ALevelUpMarksTheNewSkill) {
  // Starts one level below the requirement set on the next line. Red is not called here; the steps
  // have to turn the experience into a level and reach it on their own.
  FightRig f(4);
  f.skills().getLv[1] = 5;
  f.slot().exp = 1000000;
  f.Steps(3);
  // The level is asserted before the mark, so a failed level-up is not mistaken for a missing
  // mark.
  ASSERT_EQ(f.slot().lv, 5);
  EXPECT_TRUE(Panel().red->activeSelf());
  EXPECT_EQ(f.slot().skillButton[0], 2);
}

}  // namespace
