/*
 * Exercises the consent step, which holds back start-up until the player agrees, opens the terms
 * and privacy pages for the current language, and shows the address when the device opens no page.
 * The tests make their Legal through Make. The preferences, the device's list of opened addresses
 * and the start-up switch sw_legal belong to the fixture, so they outlast a single Legal within a
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "online/Legal.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/online/OnlineFixture.h"

namespace {

class LegalTest : public testing_support::OnlineFixture {
 protected:
  // Can be called several times in a test; each call gives a new component with its own panels and
  // unlocked buttons. An empty base selects the pages shipped with the game.
  online::Legal* Make(std::string language = "English", std::string base = "") {
    auto* legal = world().CreateObject("legal")->AddComponent<online::Legal>();
    legal->legal = Panel("legalPanel");
    legal->addressPanel = Panel("legalAddressPanel");
    legal->addressText =
        ui::CreateText(legal->addressPanel.Get(), "Address", "", {}, {700, 60})->ref<ui::Text>();
    legal->preferences = preferences;
    legal->device = device;
    legal->baseAddress = std::move(base);
    legal->currentLanguage = [language] { return language; };
    return legal;
  }
  const std::vector<std::string>& opened() { return deviceSystem->openedUrls(); }
};

TEST_F(LegalTest, AFirstRunShowsThePanelUntilThePlayerAgrees) {
  online::Legal* legal = Make();
  Frames();
  EXPECT_TRUE(Shown(legal->legal));
  EXPECT_FALSE(system->sw_legal);
  legal->Agree();
  EXPECT_FALSE(Shown(legal->legal));
  EXPECT_TRUE(system->sw_legal);
  EXPECT_EQ(preferences->GetInt("legal"), 1);
}

TEST_F(LegalTest, AnyStoredAgreementPassesAtOnce) {
  // Each of these non-zero values counts as agreement, not just the 1 that Agree stores. sw_legal
  // is cleared because the previous pass set it to true.
  for (int stored : {1, 7, -1}) {
    preferences->SetInt("legal", stored);
    system->sw_legal = false;
    online::Legal* legal = Make();
    Frames(1);
    EXPECT_TRUE(system->sw_legal) << stored;
    EXPECT_FALSE(Shown(legal->legal)) << stored;
  }
}

TEST_F(LegalTest, PagesFollowTheLanguageAndTheBaseAddress) {
  struct Case {
    const char* language;
    const char* terms;
    const char* privacy;
  } cases[] = {
      {"Korean", "terms_kor.html", "privacy_kor.html"},
      {"Japanese", "terms_jap.html", "privacy_jap.html"},
      {"Chinese (Taiwan)", "terms_zho.html", "privacy_zho.html"},
      {"English", "terms_eng.html", "privacy_eng.html"},
      {"Chinese (Simplified)", "terms_eng.html", "privacy_eng.html"},
      {"korean", "terms_eng.html", "privacy_eng.html"},
      {"", "terms_eng.html", "privacy_eng.html"},
  };
  // Language names are matched exactly: Simplified Chinese, a lower-case korean and an empty name
  // get the English pages.
  for (const auto& c : cases) {
    // A new Legal for each language avoids the 3 s lock on the buttons just used. The list of
    // opened pages keeps growing, so the last two entries are the ones to check.
    online::Legal* legal = Make(c.language, "https://example.org/legal/");
    legal->Terms();
    legal->Privacy();
    ASSERT_GE(opened().size(), 2u);
    EXPECT_EQ(opened()[opened().size() - 2], std::string("https://example.org/legal/") + c.terms)
        << c.language;
    EXPECT_EQ(opened().back(), std::string("https://example.org/legal/") + c.privacy) << c.language;
  }
}

TEST_F(LegalTest, WithoutABaseAddressTheShippedPagesOpen) {
  for (const char* language : {"Korean", "Japanese", "Chinese (Taiwan)", "English"}) {
    // Looks for the real files, so a page renamed in or missing from the content folder fails
    // here.
    for (const std::string& page :
         {online::Legal::TermsPage(language), online::Legal::PrivacyPage(language)})
      EXPECT_TRUE(std::filesystem::is_regular_file(online::Legal::DefaultPagesFolder() / page))
          << page;
  }
  online::Legal* legal = Make("Korean");
  legal->Terms();
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened()[0].rfind("file://", 0), 0u);
  EXPECT_NE(opened()[0].find("/content/legal/terms_kor.html"), std::string::npos) << opened()[0];
}

TEST_F(LegalTest, EachButtonIsLockedForThreeSecondsOfGameTime) {
  online::Legal* legal = Make();
  Frames(1);
  legal->Terms();
  legal->Terms();
  EXPECT_EQ(opened().size(), 1u) << "a second tap within 3 s opens nothing";
  legal->Privacy();
  EXPECT_EQ(opened().size(), 2u) << "the privacy button has its own lock";
  // A step is a sixtieth of a second: 170 make 2.83 s, and the 15 further down bring it to 3.08 s,
  // just past the lock.
  runner.Step(170);  // 2.83 s
  legal->Terms();
  EXPECT_EQ(opened().size(), 2u);
  runner.Step(15);  // past 3 s
  EXPECT_FALSE(legal->termsLocked());
  legal->Terms();
  EXPECT_EQ(opened().size(), 3u);
}

TEST_F(LegalTest, TheLockDoesNotRunDownWhileTheGameIsFrozen) {
  online::Legal* legal = Make();
  Frames(1);
  legal->Terms();
  world().time().timeScale = 0;
  runner.Step(600);  // 10 s of real time, none of game time
  EXPECT_TRUE(legal->termsLocked());
  legal->Terms();
  EXPECT_EQ(opened().size(), 1u);
  world().time().timeScale = 1;
  // 200 steps are 3.33 s of game time, enough for the whole lock, since none of it ran down during
  // the freeze.
  runner.Step(200);
  EXPECT_FALSE(legal->termsLocked());
}

TEST_F(LegalTest, WithNoBrowserToOpenThePageItsAddressIsShownToOpenByHand) {
  deviceSystem->SetOpensUrls(false);
  struct Case {
    const char* what;
    const char* base;
    const char* shownStart;
    const char* shownEnd;
  } cases[] = {
      {"configured pages", "https://example.org/legal/", "https://example.org/legal/",
       "terms_kor.html"},
      {"pages that ship with the game", "", "file://", "/content/legal/terms_kor.html"},
  };
  for (const auto& c : cases) {
    online::Legal* legal = Make("Korean", c.base);
    Frames(1);
    legal->Terms();
    ASSERT_TRUE(Shown(legal->addressPanel)) << c.what;
    const std::string& shown = legal->addressText->text;
    EXPECT_EQ(shown.rfind(c.shownStart, 0), 0u) << c.what << ": " << shown;
    // The folder in front of the shipped pages depends on the machine, so only the start and the
    // end of the address are compared.
    EXPECT_EQ(shown.substr(shown.size() - std::string(c.shownEnd).size()), c.shownEnd) << c.what;
    EXPECT_TRUE(Shown(legal->legal)) << "the consent panel stays, to agree after reading";
  }
  EXPECT_TRUE(opened().empty());
  // With opening allowed again, a new Legal is needed to see its address panel stay hidden, since
  // the earlier ones were shown.
  deviceSystem->SetOpensUrls(true);
  online::Legal* legal = Make("English", "https://example.org/legal/");
  legal->Privacy();
  EXPECT_EQ(opened().size(), 1u);
  EXPECT_FALSE(Shown(legal->addressPanel)) << "a page that opens shows no address";
}

}  // namespace
