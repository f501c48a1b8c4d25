/*
 * Runs the screen components in a simulated world and checks what they leave on the objects around
 * them, together with the colour tables they share. A test builds bare objects, fills in the
 * component's public fields by hand, drives it by method calls or by letting frames and seconds
 * pass, and reads the result from a text, an image, a canvas or an active flag. Order matters in
 * several places: the menu must find its icons already set when it wakes, and the fade must
 * outlive the scene load it starts.
 */
#include <gtest/gtest.h>

#include "core/LoungeBanner.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/GameAssets.h"
#include "core/screens/GameColor.h"
#include "core/screens/Keypad.h"
#include "core/screens/Menu.h"
#include "core/screens/Tab.h"
#include "core/screens/Tip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/support/GameWorld.h"

namespace {

using core::Color32;
using core::GameColor;

// The level tables are probed at their first and last entries, 0 and 9, and just outside at 10 and
// -1; the grade tables at 0, 4 and 5. An index outside a table gives opaque white, so callers need
// no range check of their own. Slot colour 0 is white as well, but as a real entry.
TEST(GameColor, TablesByLevelAndGrade) {
  struct Case {
    Color32 (*op)(int);
    int n;
    Color32 want;
  } cases[] = {
      {GameColor::LevelColor_Font, 0, {0x51, 0x5F, 0x69, 255}},
      {GameColor::LevelColor_Slot, 0, {255, 255, 255, 255}},
      {GameColor::LevelColor_Font, 3, {0xA5, 0x04, 0xC6, 255}},
      {GameColor::LevelColor_Slot, 9, {0xff, 0xa5, 0x00, 255}},
      {GameColor::LevelColor_Font, 10, {255, 255, 255, 255}},
      {GameColor::LevelColor_Slot, 10, {255, 255, 255, 255}},
      {GameColor::LevelColor_Font, -1, {255, 255, 255, 255}},
      {GameColor::UpgradeColor_Font, 0, {0x51, 0x5F, 0x69, 255}},
      {GameColor::UpgradeColor_Slot, 0, {0x90, 0x90, 0x90, 255}},
      {GameColor::UpgradeColor_Slot, 4, {0x00, 0xff, 0x00, 255}},
      {GameColor::UpgradeColor_Font, 5, {255, 255, 255, 255}},
      {GameColor::UpgradeColor_Slot, 5, {255, 255, 255, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(c.n), c.want) << c.n;
  // Text that is not a hash sign followed by hex digits gives the default colour: the first case
  // has the sign but bad digits, the second has good digits without the sign.
  EXPECT_EQ(Color32::FromHex("#zzzzzz"), Color32{});
  EXPECT_EQ(Color32::FromHex("515F69"), Color32{});
}

// Keypad wired to a plain text on the same object. The shown text is the keypad's only number
// store here, so a test sets the starting value by choosing what is shown.
struct Pad : testing_support::GameWorld {
  core::Keypad* pad = nullptr;
  ui::Text* text = nullptr;
  Pad(int min, int max, const char* shown) {
    engine::Object* o = world().CreateObject("Keypad");
    text = o->AddComponent<ui::Text>();
    text->text = shown;
    pad = o->AddComponent<core::Keypad>();
    pad->inputText = text->ref<ui::Text>();
    pad->minValue = min;
    pad->maxValue = max;
  }
};

// The shown number plus the step is held to 1..100, both ends included: 95 + 10 = 105 shows 100,
// and 50 - 100 = -50 shows 1. Text that is no number counts as 0, so "abc" with a step of 3 shows
// 3. The last case adds the largest 32-bit int to 99; a sum that wrapped to a negative number
// would show 1 instead of 100.
TEST(Keypad, StepsAreHeldToTheBounds) {
  struct Case {
    const char* shown;
    int step;
    const char* want;
  } cases[] = {{"95", 10, "100"}, {"1", -1, "1"},  {"5", 1, "6"},
               {"50", -100, "1"}, {"abc", 3, "3"}, {"99", 2147483647, "100"}};
  for (const auto& c : cases) {
    Pad p(1, 100, c.shown);
    p.pad->ClickButton(c.step);
    EXPECT_EQ(p.text->text, c.want) << c.shown << " " << c.step;
  }
}

// Here inputField is set and inputText is left empty, so the keypad has to read from and write to
// the field the player types in. The bounds work as for a plain text: 95 + 10 ends at 100, and an
// empty field gives 0 - 1 = -1, which is raised to 1.
TEST(Keypad, StepsACountFieldThePlayerMayAlsoTypeInto) {
  testing_support::GameWorld w;
  engine::Object* canvas = ui::CreateCanvas(w.world(), "Canvas");
  ui::TextInput* field = ui::CreateTextInput(canvas, "Count", {}, {200, 50}, "");
  auto* pad = canvas->AddComponent<core::Keypad>();
  pad->inputField = field->ref<ui::TextInput>();
  pad->minValue = 1;
  pad->maxValue = 100;
  field->SetText("95");
  pad->ClickButton(10);
  EXPECT_EQ(field->text(), "100");
  field->SetText("");
  pad->ClickButton(-1);
  EXPECT_EQ(field->text(), "1") << "an empty field counts as 0";
}

// Tab strip with three buttons, each with an image and a label child, and three panels. The lists
// tab and tabPanel are paired by index, so both must be filled in the same order.
struct Strip : testing_support::GameWorld {
  core::Tab* tabs = nullptr;
  std::vector<engine::Object*> buttons, panels;
  Strip() {
    engine::Object* o = world().CreateObject("Tabs");
    tabs = o->AddComponent<core::Tab>();
    for (int i = 0; i < 3; ++i) {
      engine::Object* b = world().CreateObject("Tab" + std::to_string(i), o);
      b->AddComponent<ui::Image>();
      world().CreateObject("Label", b)->AddComponent<ui::Text>();
      engine::Object* panel = world().CreateObject("Panel" + std::to_string(i), o);
      // Only the middle panel has a Canvas, so that both ways of hiding a panel are covered: a
      // panel with a Canvas has it switched off, one without is made inactive.
      if (i == 1) panel->AddComponent<ui::Canvas>();
      tabs->tab.push_back(b->ref());
      tabs->tabPanel.push_back(panel->ref());
      buttons.push_back(b);
      panels.push_back(panel);
    }
  }
};

TEST(Tab, FirstSkipsHiddenTabsAndShowsItsPanel) {
  Strip s;
  s.buttons[0]->SetActive(false);
  s.tabs->First();
  EXPECT_TRUE(s.panels[1]->GetComponent<ui::Canvas>()->enabled());
  EXPECT_FALSE(s.panels[2]->activeSelf());
  EXPECT_EQ(s.buttons[1]->GetComponent<ui::Image>()->color, (engine::Color{1, 1, 1, 1}));
  // A tab that is not chosen keeps a white image with alpha 0, while its label takes the colour
  // 81, 95, 105, the same as 0x51, 0x5F, 0x69 at level 0 of the font table.
  EXPECT_EQ(s.buttons[2]->GetComponent<ui::Image>()->color, (engine::Color{1, 1, 1, 0}));
  EXPECT_EQ(s.buttons[2]->children()[0]->GetComponent<ui::Text>()->color,
            (engine::Color{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1}));
  // Changing from tab 1 to tab 2 needs both ways at once: the Canvas of panel 1 goes off and panel
  // 2, which has none, becomes active.
  s.tabs->TabClick(2);
  EXPECT_FALSE(s.panels[1]->GetComponent<ui::Canvas>()->enabled());
  EXPECT_TRUE(s.panels[2]->activeSelf());
}

// Closed, the menu shows icons 2 and 3 and hides icon 4; opened, it hides icon 3 and shows icon 6.
// The red object follows the third child of the icons from index 5 on, whatever the same child of
// an earlier icon does.
TEST(Menu, ClosesWhenMadeAndLightsItsDotFromIconsFiveOn) {
  testing_support::GameWorld w;
  core::Menu* menu = nullptr;
  std::vector<engine::Object*> icons;
  engine::Object* red = nullptr;
  {
    // Built as a scene is, so that the menu wakes with its icons set.
    engine::ConstructionScope scope(w.world());
    engine::Object* o = w.world().CreateObject("Menu");
    menu = o->AddComponent<core::Menu>();
    for (int i = 0; i < 7; ++i) {
      engine::Object* icon = w.world().CreateObject("Icon" + std::to_string(i), o);
      // Three children per icon, with just the last one inactive. The first two are on from the
      // start, so a menu that looked at the wrong child would light its dot too early.
      for (int c = 0; c < 3; ++c) w.world().CreateObject("c", icon)->SetActive(c != 2);
      icons.push_back(icon);
      menu->icon.push_back(icon->ref());
    }
    red = w.world().CreateObject("Red", o);
    menu->red = red->ref();
  }
  EXPECT_TRUE(icons[2]->activeSelf());
  EXPECT_TRUE(icons[3]->activeSelf());
  EXPECT_FALSE(icons[4]->activeSelf());
  menu->Open();
  EXPECT_FALSE(icons[3]->activeSelf());
  EXPECT_TRUE(icons[6]->activeSelf());
  icons[4]->children()[2]->SetActive(true);  // index 4 does not count
  // A frame is run before each check of the dot, so that the menu gets to look at its icons again
  // after a child was switched.
  w.Step();
  EXPECT_FALSE(red->activeSelf());
  icons[5]->children()[2]->SetActive(true);
  w.Step();
  EXPECT_TRUE(red->activeSelf());
}

// Counts the calls in place of opening a banner, so that a second opening shows up as 2.
struct CountingLounge : core::LoungeBanner {
  int opened = 0;
  void OpenHomeBanner() override { ++opened; }
};

TEST(FadeInOut, OpensTheLoungeBannerOnceAndLoadsAfterTheFadeOut) {
  testing_support::GameWorld w;
  w.world().RegisterScene("Loading", [](engine::World& world) { world.CreateObject("Bar"); });
  engine::Object* system = w.world().CreateObject("SystemManager");
  engine::Object* loungeObject = w.world().CreateObject("Lounge", system);
  auto* lounge = loungeObject->AddComponent<CountingLounge>();
  // The lounge sits on an inactive object on purpose: a lookup that skipped inactive objects would
  // leave the count at 0.
  loungeObject->SetActive(false);
  engine::Object* o = w.world().CreateObject("Fade");
  // A scene load takes the objects of the old scene with it. Without this the fade and its image
  // would be gone before the alpha is read at the end.
  w.world().KeepAcrossLoads(o);
  auto* image = o->AddComponent<ui::Image>();
  auto* fade = o->AddComponent<core::FadeInOut>();
  fade->FadeInPlay();
  EXPECT_FALSE(fade->Clear());
  EXPECT_FALSE(image->raycastTarget);
  w.Seconds(0.5);
  EXPECT_TRUE(fade->Clear());
  EXPECT_EQ(lounge->opened, 1);
  // A second fade in runs to its end like the first, but the banner count must stay at 1.
  fade->FadeInPlay();
  w.Seconds(0.5);
  EXPECT_EQ(lounge->opened, 1);
  fade->FadeOutPlay();
  EXPECT_TRUE(image->raycastTarget);
  // The load waits for the fade: not yet after 0.3 seconds, done by 0.5, with the image fully
  // opaque. Input is blocked from the start of the fade out, through raycastTarget.
  w.Seconds(0.3);
  EXPECT_FALSE(w.world().IsSceneLoaded("Loading"));
  w.Seconds(0.2);
  EXPECT_TRUE(w.world().IsSceneLoaded("Loading"));
  EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST(Tip, ShowsOneOfTheFourTips) {
  for (int n = 0; n < 4; ++n) {
    testing_support::GameWorld w;
    // The draw is scripted before the component exists, so the tip is fixed whether it is picked
    // on waking or in the first frame. A fresh world per number keeps the scripts apart.
    w.world().random().Script(engine::RandomConcern::Field).PushInt(n);
    engine::Object* o = w.world().CreateObject("Tip");
    auto* text = o->AddComponent<ui::Text>();
    o->AddComponent<core::Tip>();
    w.Step();
    const char* want[] = {"Tip zero", "Tip one", "Tip two", "Tip three"};
    EXPECT_EQ(text->text, want[n]);
  }
}

// The accessor builds the object from its template on the first call and hands out the same one
// afterwards. When the scene that held it is gone, the next call has to notice that and build
// another.
TEST(GameAssets, MadeFromItsTemplateOnceAndAgainAfterItsSceneWent) {
  testing_support::GameWorld w;
  int made = 0;
  w.world().RegisterTemplate(core::GameAssets::kTemplate, [&made](engine::World& world) {
    ++made;
    engine::Object* o = world.CreateObject("GameAssets");
    o->AddComponent<core::GameAssets>();
    return o;
  });
  w.world().RegisterScene("A", [](engine::World&) {});
  ASSERT_TRUE(w.runner.Load("A"));
  core::GameAssets* first = core::GameAssets::i();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(core::GameAssets::i(), first);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(first->pfDamagePopup, "Damage/DamagePopup");
  // Loading the scene again destroys the object that first points to, so first must not be used
  // from here on.
  ASSERT_TRUE(w.runner.Load("A"));
  EXPECT_NE(core::GameAssets::i(), nullptr);
  // The count is the proof of a second build: comparing pointers would not do, since a new object
  // may get the address of the old one.
  EXPECT_EQ(made, 2);
}

}  // namespace
