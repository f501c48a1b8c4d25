// The status display: the bar texts and the sheet's rows as tables (the exp forms, the
// caps' " (Max)", the empty line), the bars against the live state, the sheet shown
// only while its window is open, and the name from sign-in, escaped and never mirrored.
#include <gtest/gtest.h>

#include <string>

#include "field/stats/Stat.h"
#include "field/status/Player_Name.h"
#include "field/status/StatusBar.h"
#include "field/status/StatusText.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "tests/support/FieldRig.h"

namespace {

using field::StatusBar;
using field::StatusText;
using testing_support::FieldRig;

// Half a percent point decides nothing here, but the last digit does: 2 of 3 is 66.666 and reads
// 66.67, so the text is rounded, not cut off. A need of 0 must not reach the division.
TEST(StatusBar, TheBarTextsReadValueMaximumAndTheExperiencePercent) {
  struct Exp {
    int exp, need;
    const char* text;
  } exps[] = {
      {50, 200, "EXP 25.00%"},  {0, 152, "EXP 0.00%"}, {1, 3, "EXP 33.33%"}, {2, 3, "EXP 66.67%"},
      {151, 152, "EXP 99.34%"}, {40, 0, "EXP 0.00 %"}};  // no row: the other form, with its blank
  for (const auto& c : exps) EXPECT_EQ(StatusBar::ExpText(c.exp, c.need), c.text) << c.exp;
  struct Pool {
    int value, maximum;
    const char* text;
  } pools[] = {{50, 100, "50/100"}, {100, 100, "100/100"}, {250, 100, "100/100"}, {0, 0, "0/0"}};
  // A value above the maximum is cut to it, so 250 of 100 reads "100/100". A maximum of 0 is
  // printed as it is.
  for (const auto& c : pools) EXPECT_EQ(StatusBar::PoolText(c.value, c.maximum), c.text) << c.value;
}

struct Sheet {
  std::vector<std::string> names, values;
};

// Starts with one empty line and adds another at each newline, so n newlines give n + 1 lines and
// an empty text gives one empty line. "a\n\nb" comes out as three, which keeps the sheet's blank
// row in its place.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char ch : text)
    if (ch == '\n')
      out.emplace_back();
    else
      out.back() += ch;
  return out;
}

// The two columns arrive as separate texts. Splitting both the same way lets one index pick a
// row's name and its value.
Sheet SheetOf(const field::Stat& stat, int level, int exp, int need) {
  auto [names, values] = StatusText::Sheet(stat, level, exp, need);
  return {Lines(names), Lines(values)};
}

TEST(StatusText, TheSheetListsEveryStatWithTheCapsMarked) {
  FieldRig f;
  field::Stat& s = f.stat();  // read at once, before a frame recomputes it
  s.combat = 1234;
  s.attack = 56;
  s.crit_Rate = 100;    // never marked
  s.crit_Damage = 100;  // the cap
  s.speed = 140;
  // 112.5 has an exact float form, so the fraction in the expected text owes nothing to rounding.
  s.jump = 112.5f;
  s.evasion = 50;
  s.damage = 99;
  s.exp = 300;
  s.drop = 150;
  const Sheet sheet = SheetOf(s, 12, 50, 200);
  ASSERT_EQ(sheet.names.size(), 19u) << "18 rows and the empty line";
  ASSERT_EQ(sheet.values.size(), 19u);
  // The line counts from 0, with the blank row included: rows after it sit one further down than a
  // count of the stats would give.
  struct Row {
    size_t line;
    const char* name;
    const char* value;
  } rows[] = {{0, "Lv", "12"},
              {1, "EXP", "25.00%"},
              {2, "Combat power", "1234"},
              {3, "Attack", "56"},
              {8, "Critical rate", "100%"},
              {9, "Critical damage", "100% (Max)"},
              {10, "Speed", "140% (Max)"},
              {11, "Jump", "112.5%"},
              {12, "Evasion", "50% (Max)"},
              {13, "Damage", "99%"},
              {14, "", ""},
              {15, "Normal monster damage", "0%"},
              {17, "Experience", "300% (Max)"},
              {18, "Drop rate", "150%"}};
  for (const auto& r : rows) {
    EXPECT_EQ(sheet.names[r.line], r.name) << r.line;
    EXPECT_EQ(sheet.values[r.line], r.value) << r.line;
  }
  // The sheet above is a copy of the texts, so a changed stat shows only in a new SheetOf call.
  // With a need of 0 the row reads "0.00%", without the blank that the bar's form has.
  s.speed = 139;
  EXPECT_EQ(SheetOf(s, 12, 0, 0).values[10], "139%") << "one below the cap: no marker";
  EXPECT_EQ(SheetOf(s, 12, 0, 0).values[1], "0.00%") << "no exp row";
}

TEST(StatusText, SpeedItemsOfFortyShowTheCapOfThirtyNineShowIt) {
  for (const auto& [bonus, text] : {std::pair{40, "140% (Max)"}, std::pair{39, "139%"}}) {
    // A new rig for each bonus keeps the first item's 40 from adding to the second's 39.
    FieldRig f;
    f.WearBonus(8, bonus);  // option 8: speed
    // No frame runs in this test, so the worn bonus has to be brought into the stat by hand before
    // the sheet reads it.
    f.stat().Recalculate();
    EXPECT_EQ(SheetOf(f.stat(), 1, 0, 0).values[10], text) << bonus;
  }
}

TEST(StatusBar, TheBarsFollowTheCharacterAndAnHpAboveTheMaximumShowsFull) {
  FieldRig f;
  auto* hp = f.world().Find("Hp");
  ASSERT_NE(hp, nullptr);
  f.slot().hp = f.stat().hp * 2;  // right after a level-up
  f.slot().exp = 0;
  // The bars take the slot's new values during a frame, so one must pass before they are read.
  f.runner.Step(1);
  // The checks depend on the order of the children: the slider is child 0 and the text child 1,
  // under "Hp" as under "Exp".
  auto* slider = hp->children()[0]->GetComponent<ui::Slider>();
  EXPECT_EQ(slider->value(), slider->maxValue());
  EXPECT_EQ(slider->maxValue(), static_cast<float>(f.stat().hp));
  const std::string max = std::to_string(f.stat().hp);
  EXPECT_EQ(hp->children()[1]->GetComponent<ui::Text>()->text, max + "/" + max);
  EXPECT_EQ(f.world().Find("Exp")->children()[1]->GetComponent<ui::Text>()->text, "EXP 0.00%");
}

// Takes the Online_Auth already in the world if there is one and adds one otherwise, so the name
// is not split between two. The reference is good only while the rig lives.
online::Online_Auth& SignIn(FieldRig& f, std::string name) {
  auto* auth = f.world().FindObjectOfType<online::Online_Auth>(true);
  if (!auth) auth = f.world().CreateObject("Online_Auth")->AddComponent<online::Online_Auth>();
  auth->playerName = std::move(name);
  return *auth;
}

// A display name is the player's, from outside: it is never read as markup.
TEST(StatusText, TheSignedInNameIsShownAsTextNeverAsMarkup) {
  FieldRig f;
  // One tag pair is closed and the size tag is left open, so both forms of markup are tried.
  const std::string name = "<color=red>Bo</color><size=90>b";
  SignIn(f, name);
  const std::string shown = ui::EscapeRichText(name);
  // If escaping left this name unchanged, the comparisons below would pass for the raw name too.
  ASSERT_NE(shown, name);
  auto* sheet = f.world().FindObjectOfType<StatusText>(true);
  ASSERT_NE(sheet, nullptr);
  // Twelve frames are more than the seven that bring a rebuild further down, so the empty text
  // comes from the closed window and not from too short a wait.
  f.runner.Step(12);
  EXPECT_EQ(sheet->statName->text, "") << "closed, the sheet is not built";
  // No frame runs between this call and the checks, so opening must fill the texts at once.
  sheet->Open();
  EXPECT_EQ(sheet->nickname->text, shown);
  EXPECT_EQ(Lines(sheet->statVal->text)[0], "1");
  f.slot().lv = 7;
  f.runner.Step(7);
  EXPECT_EQ(Lines(sheet->statVal->text)[0], "7") << "rebuilt every 0.1 s while open";
  sheet->Back();
  f.slot().lv = 8;
  f.runner.Step(12);
  EXPECT_EQ(Lines(sheet->statVal->text)[0], "7") << "and not while closed";

  engine::Object* plate = f.object().FindChild("Name");
  ASSERT_NE(plate, nullptr);
  auto* nameplate = plate->GetComponent<field::Player_Name>();
  // The rig made the character before SignIn ran, so Start is called again to pick the name up.
  nameplate->Start();  // as when the character is made after the sign-in
  EXPECT_EQ(plate->children()[0]->GetComponent<ui::WorldText>()->text, shown);
}

TEST(Player_Name, ThePlateKeepsWorldSizeOneAndIsNeverMirrored) {
  FieldRig f;
  engine::Object* plate = f.object().FindChild("Name");
  ASSERT_NE(plate, nullptr);
  // With the parent at 2 the plate must take 1/2 to keep a world size of 1.
  f.object().localScale = {2, 2, 1};
  plate->GetComponent<field::Player_Name>()->Start();
  for (float facing : {1.0f, -1.0f}) {
    f.object().localScale.x = 2 * facing;
    f.runner.Step(1);
    // Facing left, the parent's x is -2 and the plate's must be -0.5: the product is 1 again, and
    // the two signs cancel. The y scale stays at 0.5 for both facings.
    EXPECT_FLOAT_EQ(plate->localScale.x, facing / 2) << facing;
    EXPECT_FLOAT_EQ(plate->localScale.y, 0.5f);
    EXPECT_FLOAT_EQ(f.object().localScale.x * plate->localScale.x, 1) << "never mirrored";
  }
}

}  // namespace
