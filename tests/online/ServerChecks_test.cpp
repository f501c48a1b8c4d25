/*
 * Runs the ban, version and event checks against a scripted backend and reads the outcome from
 * three places: the sw_online flags on the shared system manager, the panels of each check, and
 * the game manager's event number. A test writes documents or scripts outcomes first, then creates
 * the check, then steps frames so that its read can finish before anything is expected. The flags
 * outlive a single check, so a loop whose earlier case may have set one clears it before the next
 * case.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "online/Online_Auth.h"
#include "online/Online_BannedCheck.h"
#include "online/Online_EventCheck.h"
#include "online/Online_VersionCheck.h"
#include "platform/services/Timestamp.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace {

using engine::DateTime;
using services::ValueMap;
using testing_support::ScriptedOutcome;

// The ban, version and event steps over the fake backend, as a fresh backend starts
// (no operator documents) unless a test writes them.
class ServerChecksTest : public testing_support::OnlineFixture {
 protected:
  // The account exists before any check does. The id "player-1" is used both for the auth
  // component and for the backend's current user, and it is also the document id under which the
  // tests write a ban.
  ServerChecksTest() {
    auth =
        world().CreateObject("online_Auth", &system->object())->AddComponent<online::Online_Auth>();
    auth->uid = "player-1";
    backend->currentUser = services::User{"player-1", "", false};
    game = system->object().AddComponent<core::GameManager>();
  }
  // Replaces the whole document at that place, so fields from an earlier case in a loop do not
  // linger in the next one.
  void Document(const char* collection, const char* id, ValueMap fields) {
    backend->documents[{collection, id}] = std::move(fields);
  }
  // Makes a new object with its own texts on every call, so each case in a loop looks at a check
  // that has not run yet. Nothing is read until the test steps frames.
  online::Online_BannedCheck* Banned() {
    auto* c =
        world().CreateObject("online_BannedCheck")->AddComponent<online::Online_BannedCheck>();
    c->backend = backend;
    c->bannedPanel = Panel("bannedPanel");
    c->retryPanel = Panel("retryPanel");
    c->bannedText = world().CreateObject("bannedText")->AddComponent<ui::Text>()->ref<ui::Text>();
    c->uidText = world().CreateObject("uidText")->AddComponent<ui::Text>()->ref<ui::Text>();
    return c;
  }
  online::Online_VersionCheck* Version(const char* app) {
    auto* c =
        world().CreateObject("online_VersionCheck")->AddComponent<online::Online_VersionCheck>();
    c->backend = backend;
    c->device = device;
    c->appVersion = app;
    c->storeAddress = "https://example.com/store/quomb";
    c->updatePanel = Panel("updatePanel");
    c->retryPanel = Panel("retryPanel");
    return c;
  }
  online::Online_EventCheck* Event() {
    auto* c = world().CreateObject("online_EventCheck")->AddComponent<online::Online_EventCheck>();
    c->backend = backend;
    // Reads the fixture's time when asked, not when the check is made, so a test moves the server
    // clock by assigning to now.
    c->serverTime = [this] { return now; };
    c->retryPanel = Panel("retryPanel");
    return c;
  }

  online::Online_Auth* auth = nullptr;
  core::GameManager* game = nullptr;
  DateTime now{2025, 3, 1, 20, 0, 0};
};

// Absent documents mean no ban, no required version and no event. All three flags must still be
// set, and the event number stays 0.
TEST_F(ServerChecksTest, AFreshBackendPassesAllThree) {
  Banned();
  Version("1.0.0");
  Event();
  Frames();
  EXPECT_TRUE(system->sw_online_BannedCheck);
  EXPECT_TRUE(system->sw_online_VersionCheck);
  EXPECT_TRUE(system->sw_online_EventCheck);
  EXPECT_EQ(game->eventNum, 0);
}

// The document's existence is the ban: an empty one still stops the player. Only an exact
// lower-case reason is recognised, so "refund" gives "banned_Refund" while "Refund" falls back to
// the bare "banned_", as a missing reason does. No flag is cleared between cases because none of
// them sets it.
TEST_F(ServerChecksTest, ABanStopsTheChainWithItsReasonAndTheAccountId) {
  struct Case {
    ValueMap fields;
    const char* second;
  } cases[] = {
      {{}, "banned_"},
      {{{"reason", "Refund"}}, "banned_"},
      {{{"reason", "refund"}}, "banned_Refund"},
      {{{"reason", "cheat"}}, "banned_Cheat"},
  };
  for (const auto& c : cases) {
    Document("banned", "player-1", c.fields);
    online::Online_BannedCheck* check = Banned();
    Frames();
    EXPECT_FALSE(system->sw_online_BannedCheck);
    EXPECT_TRUE(Shown(check->bannedPanel));
    EXPECT_EQ(check->bannedText->text, std::string("banned_Text\n") + c.second);
    EXPECT_EQ(check->uidText->text, "UID : player-1");
  }
}

TEST_F(ServerChecksTest, AFaultedOrCancelledReadOffersToTryAgain) {
  for (auto outcome : {ScriptedOutcome::Fault(), ScriptedOutcome::Cancel()}) {
    // The retries at the end of the previous pass set all three flags, so they are cleared before
    // the next outcome is tried.
    system->sw_online_BannedCheck = system->sw_online_VersionCheck = false;
    system->sw_online_EventCheck = false;
    // One scripted outcome for each of the three reads. They are used up by the first attempt, so
    // the retries below reach the backend itself, find no documents and pass.
    for (int i = 0; i < 3; ++i) backend->Script("GetDocument", outcome);
    auto* banned = Banned();
    auto* version = Version("1.0.0");
    auto* event = Event();
    Frames();
    EXPECT_TRUE(Shown(banned->retryPanel));
    EXPECT_TRUE(Shown(version->retryPanel));
    EXPECT_TRUE(Shown(event->retryPanel));
    EXPECT_FALSE(system->sw_online_BannedCheck || system->sw_online_VersionCheck ||
                 system->sw_online_EventCheck);
    banned->Retry();
    version->Retry();
    event->Retry();
    // The panel goes away with the press itself, before any frame has run.
    EXPECT_FALSE(Shown(banned->retryPanel));
    Frames();
    EXPECT_TRUE(system->sw_online_BannedCheck);
    EXPECT_TRUE(system->sw_online_VersionCheck);
    EXPECT_TRUE(system->sw_online_EventCheck);
  }
}

// Versions compare number by number, not as text: "1.2.9" is below "1.2.10" although it sorts
// after it. Lengths may differ, so "1.3" passes "1.2.10" on its second number. An equal version
// passes.
TEST_F(ServerChecksTest, TheVersionTable) {
  struct Case {
    const char* app;
    const char* required;
    bool passes;
  } cases[] = {
      {"1.2.10", "1.3.0", false}, {"1.3", "1.2.10", true}, {"1.2.9", "1.2.10", false},
      {"1.2.10", "1.2.10", true}, {"1.0.0", "0.9", true},
  };
  for (const auto& c : cases) {
    system->sw_online_VersionCheck = false;
    Document("version", "version", {{"version_google", c.required}});
    online::Online_VersionCheck* check = Version(c.app);
    Frames();
    EXPECT_EQ(system->sw_online_VersionCheck, c.passes) << c.app << " / " << c.required;
    EXPECT_EQ(Shown(check->updatePanel), !c.passes) << c.app << " / " << c.required;
  }
  Version("1.0.0")->UpdateLink();
  // Exactly one address also shows that the failing cases above only raised the panel and did not
  // open the store by themselves.
  ASSERT_EQ(deviceSystem->openedUrls().size(), 1u);
  EXPECT_EQ(deviceSystem->openedUrls()[0], "https://example.com/store/quomb");
}

// A required version that cannot be parsed is treated like a failed read, not like a newer
// version.
TEST_F(ServerChecksTest, AVersionThatIsNoVersionOffersToTryAgain) {
  Document("version", "version", {{"version_google", "1.3-beta"}});
  online::Online_VersionCheck* check = Version("1.0.0");
  Frames();
  EXPECT_TRUE(Shown(check->retryPanel));
  EXPECT_FALSE(Shown(check->updatePanel)) << "nobody is sent to the store for a typo";
  EXPECT_FALSE(system->sw_online_VersionCheck);
  // The same check reads the document again on Retry, so a corrected value lets the player through
  // without a restart.
  Document("version", "version", {{"version_google", "1.0"}});
  check->Retry();
  Frames();
  EXPECT_TRUE(system->sw_online_VersionCheck);
}

// The end is exclusive: with noon UTC stored, 20:59:59 still takes event 3 and 21:00:00 does not.
// The flag is set in every case, so a missing or finished event does not hold up the player.
TEST_F(ServerChecksTest, TheEventWindow) {
  // Stored as 1 March 12:00 UTC: it runs until 21:00.
  services::Timestamp noon{engine::ToUnixSeconds(DateTime{2025, 3, 1, 12, 0, 0})};
  struct Case {
    const char* what;
    DateTime now;
    ValueMap fields;
    int expected;
  } cases[] = {
      {"before the end", {2025, 3, 1, 20, 59, 59}, {{"date", noon}, {"event", 3}}, 3},
      {"at the end", {2025, 3, 1, 21, 0, 0}, {{"date", noon}, {"event", 3}}, 9},
      {"no number", {2025, 3, 1, 20, 0, 0}, {{"date", noon}}, 0},
      {"no date", {2025, 3, 1, 20, 0, 0}, {{"event", 3}}, 9},
      {"no server time yet", {}, {{"date", noon}, {"event", 3}}, 9},
  };
  for (const auto& c : cases) {
    // No document holds 9, so an expected 9 means the check left the number alone, while the 0 of
    // the "no number" case means it wrote one.
    game->eventNum = 9;
    system->sw_online_EventCheck = false;
    now = c.now;
    Document("event", "event", c.fields);
    Event();
    Frames();
    EXPECT_TRUE(system->sw_online_EventCheck) << c.what;
    EXPECT_EQ(game->eventNum, c.expected) << c.what;
  }
}

TEST_F(ServerChecksTest, ATestBuildOrDevelopmentRunReadsNothing) {
  system->apk_Mode = true;
  // Both documents would stop a normal run, the ban by existing and the version by asking for 9.0.
  // The flags can therefore only be set because the checks skipped their reads.
  Document("banned", "player-1", {});
  Document("version", "version", {{"version_google", "9.0"}});
  Banned();
  Version("1.0.0");
  Event();
  Frames(2);
  EXPECT_TRUE(backend->calls().empty());
  EXPECT_TRUE(system->sw_online_BannedCheck);
  EXPECT_TRUE(system->sw_online_VersionCheck);
  EXPECT_TRUE(system->sw_online_EventCheck);
}

}  // namespace
