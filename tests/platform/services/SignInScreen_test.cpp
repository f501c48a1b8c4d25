/*
 * Puts the sign-in question on screen and answers it by clicking its buttons. Ask takes the
 * player's name and a callback; a step of the runner comes before the screen is read, and another
 * after a click before it is expected to be gone. The widgets are found by their names under
 * "Panel", so renaming them in the screen breaks these tests.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/services/SignInScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Gives null when the panel, the child or its button component is missing, so that the caller's
// assertion fails instead of the test crashing.
ui::Button* FindButton(engine::Object* screen, const char* name) {
  engine::Object* panel = screen->FindChild("Panel");
  engine::Object* button = panel ? panel->FindChild(name) : nullptr;
  return button ? button->GetComponent<ui::Button>() : nullptr;
}

std::string Label(ui::Button* button) {
  auto* text = button->object().GetComponentInChildren<ui::Text>();
  return text ? text->text : "";
}

// With no localisation manager the texts show as written.
const services::SignInScreen::Texts kTexts{"Sign in to the games platform as", "Sign in", "Cancel"};

// Needs a screen that has both the panel and the name text, as nothing is checked on the way down.
std::string NameShown(engine::Object* screen) {
  return screen->FindChild("Panel")->FindChild("Name")->GetComponent<ui::Text>()->text;
}

TEST(SignInScreenTest, EachButtonAnswersOnceAndClosesTheScreen) {
  for (bool accept : {true, false}) {
    engine::HeadlessRunner runner;
    services::SignInScreen screen(kTexts);
    std::optional<bool> answer;
    int answers = 0;
    screen.Ask("Player0042", [&](bool a) {
      answer = a;
      ++answers;
    });
    runner.Step(1);
    engine::Object* shown = screen.screen().Get();
    ASSERT_NE(shown, nullptr);
    ui::Button* signIn = FindButton(shown, "SignIn");
    ui::Button* cancel = FindButton(shown, "Cancel");
    ASSERT_TRUE(signIn && cancel);
    EXPECT_EQ(Label(signIn), "Sign in");
    EXPECT_EQ(Label(cancel), "Cancel");
    EXPECT_EQ(NameShown(shown), "Player0042");
    (accept ? signIn : cancel)->Click();
    (accept ? cancel : signIn)->Click();
    // Both buttons were clicked without a step in between. The first click decides, and the
    // second, coming before the screen is gone, must not call back again.
    EXPECT_EQ(answer, accept);
    EXPECT_EQ(answers, 1);
    runner.Step(1);
    EXPECT_FALSE(screen.screen());
  }
}

TEST(SignInScreenTest, TheNameIsShownAsTextNeverAsMarkup) {
  engine::HeadlessRunner runner;
  services::SignInScreen screen(kTexts);
  screen.Ask("<color=red>Boss</color>", [](bool) {});
  runner.Step(1);
  std::string label = NameShown(screen.screen().Get());
  EXPECT_EQ(label.find("<color"), std::string::npos) << label;
  // The angle brackets are escaped, so "<color=red>" is shown as typed and a player's name cannot
  // style the label.
  EXPECT_NE(label.find("&lt;color=red&gt;"), std::string::npos) << label;
}

TEST(SignInScreenTest, ANewQuestionDeclinesTheOpenOne) {
  engine::HeadlessRunner runner;
  services::SignInScreen screen;
  std::optional<bool> first;
  screen.Ask("A", [&](bool a) { first = a; });
  screen.Ask("B", [](bool) {});
  // The first question is answered with false inside the second Ask, with no step needed, so its
  // caller is not left waiting.
  EXPECT_EQ(first, false);
}

}  // namespace
