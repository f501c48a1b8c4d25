// The menu's community button: its icon and caption follow the language at start, a
// tap the language at the tap; the lounge for Korean, the chat server's invitation
// for everyone else; only web addresses open, and one no browser opens is shown.
#include "progression/community/Cafe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/online/lounge/LoungeRig.h"

namespace {

using testing_support::LoungeRig;

struct Button {
  progression::Cafe* cafe = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* caption = nullptr;

  explicit Button(LoungeRig& r) {
    engine::World& w = r.runner.world();
    engine::Object* o = w.CreateObject("Community");
    icon = w.CreateObject("Icon", o)->AddComponent<ui::Image>();
    caption = w.CreateObject("Caption", o)->AddComponent<ui::Text>();
    cafe = o->AddComponent<progression::Cafe>();
    cafe->cafe = video::Sprite::FromPath("UI/Icon/Lounge");
    cafe->chatServer = video::Sprite::FromPath("UI/Icon/ChatServer");
    r.runner.Step(1);
  }
};

TEST(Cafe, TheIconFollowsTheLanguageAtStartAndATapTheLanguageAtTheTap) {
  struct Case {
    const char* atStart;
    const char* atTap;
    const char* icon;
    const char* caption;
    const char* opens;
  } cases[] = {
      {"English", "English", "UI/Icon/ChatServer", "Chat server", LoungeRig::kInvite},
      {"English", "Korean", "UI/Icon/ChatServer", "Chat server", LoungeRig::kLounge},
      {"Korean", "Korean", "UI/Icon/Lounge", "라운지", LoungeRig::kLounge},
      {"Korean", "English", "UI/Icon/Lounge", "라운지", LoungeRig::kInvite},
  };
  for (const auto& c : cases) {
    LoungeRig r(c.atStart, "ko_KR.UTF-8");
    Button b(r);
    r.localization->SetLanguage(c.atTap);
    b.cafe->Open();
    EXPECT_EQ(b.icon->sprite.path, c.icon) << c.atStart << " then " << c.atTap;
    EXPECT_EQ(b.caption->text, c.caption) << c.atStart << " then " << c.atTap;
    EXPECT_EQ(r.opened(), std::vector<std::string>{c.opens}) << c.atStart << " then " << c.atTap;
  }
}

// Only http and https reach the browser; a web address that no browser opened is shown
// to be typed in, anything else neither opens nor shows.
TEST(Cafe, OnlyAWebAddressOpensAndOneThatCannotIsShown) {
  struct Case {
    const char* what;
    std::string address;
    bool browser;
    bool opens, shown;
  } cases[] = {
      {"the configured invitation", LoungeRig::kInvite, true, true, false},
      {"no browser", LoungeRig::kInvite, false, false, true},
      {"empty", "", true, false, false},
      {"a file", "file:///etc/passwd", true, false, false},
      {"a script", "javascript:alert(1)", true, false, false},
      {"blanks", "https://chat.example.org/a b", true, false, false},
      {"a leading blank", " https://chat.example.org/", true, false, false},
      {"a program", "xdg-open https://x.org", true, false, false},
  };
  for (const auto& c : cases) {
    LoungeRig r;
    Button b(r);
    r.links->chatInviteAddress = c.address;
    r.deviceSystem->SetOpensUrls(c.browser);
    b.cafe->Open();
    EXPECT_EQ(r.opened().size(), c.opens ? 1u : 0u) << c.what;
    EXPECT_EQ(r.shown, c.shown ? std::vector<std::string>{c.address} : std::vector<std::string>{})
        << c.what;
  }
  LoungeRig korean("Korean", "ko_KR.UTF-8");
  Button b(korean);
  korean.deviceSystem->SetOpensUrls(false);
  b.cafe->Open();
  EXPECT_EQ(korean.shown, std::vector<std::string>{LoungeRig::kLounge}) << "the lounge, by hand";
}

}  // namespace
