/*
 * Runs the sign-in components in a headless world against fake services and checks what each
 * scripted answer leads to. A test prepares the fakes and the preferences, calls Build to make a
 * wired step object, and steps frames so that the answers arrive. The outcome is read from the
 * relay's step flag, the fields of auth, the panels and the backend's list of calls. The "guest"
 * preference and the backend's current user together decide between a plain sign-in, a link and
 * going on as the guest.
 */
#include <gtest/gtest.h>

#include "online/Online_Auth.h"
#include "online/Online_Auth_Guest.h"
#include "online/Online_Auth_iOS.h"
#include "tests/online/OnlineFixture.h"

namespace {

using services::User;
using testing_support::ScriptedOutcome;

// Build may be called more than once in a test: the pointers then move to the new step object,
// while the relay, fakes and preferences of the base fixture stay the same and carry their state
// over.
class OnlineAuthTest : public testing_support::OnlineFixture {
 protected:
  // The sign-in step object as the boot scene builds it: the three components on
  // one object, wired, and shown by the relay.
  void Build() {
    engine::ConstructionScope scope(world());
    engine::Object* o = world().CreateObject("online_Auth");
    auth = o->AddComponent<online::Online_Auth>();
    guestSignIn = o->AddComponent<online::Online_Auth_Guest>();
    ios = o->AddComponent<online::Online_Auth_iOS>();
    auth->auth = backend;
    auth->preferences = preferences;
    ios->gamesPlatform = platform;
    ios->guestPanel = Panel("guestPanel");
    ios->reGameCenterPanel = Panel("reGameCenterPanel");
    ios->alreadyGameCenterPanel = Panel("alreadyGameCenterPanel");
    ios->connectCompletePanel = Panel("connectCompletePanel");
    guestSignIn->reGuestPanel = Panel("reGuestPanel");
  }
  // Sets both halves of a returning guest. Tests that need the preference without an account set
  // the preference alone and get a different path.
  void ReturningGuest() {
    preferences->SetInt("guest", 1);
    backend->currentUser = User{"anon-guest", "", true};
  }
  void ExpectSignedIn(const std::string& uid, bool guest) {
    EXPECT_TRUE(system->sw_onlineAuth);
    EXPECT_EQ(auth->uid, uid);
    EXPECT_EQ(auth->guest, guest);
    // A failed ASSERT leaves only this helper, not the test that called it; here it keeps the next
    // line from reading an empty user.
    ASSERT_TRUE(auth->user);
    EXPECT_EQ(auth->user->uid, uid);
  }
  void ExpectWaiting() {
    EXPECT_FALSE(system->sw_onlineAuth);
    EXPECT_EQ(auth->uid, "");
  }

  online::Online_Auth* auth = nullptr;
  online::Online_Auth_Guest* guestSignIn = nullptr;
  online::Online_Auth_iOS* ios = nullptr;
};

TEST_F(OnlineAuthTest, TheProfileSignsInAndTheFilteredNameIsPublished) {
  platform->player = {"profile-1", "GMaster"};
  Build();
  Frames();
  ExpectSignedIn("user-1", false);
  // "GMaster" comes out as "aster": the filter drops the leading "GM" and keeps the rest.
  EXPECT_EQ(auth->playerName, "aster");
  EXPECT_EQ(preferences->GetInt("guest", 0), 0);
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"SignInWithCredential"}));
  EXPECT_EQ(platform->asks, (std::vector<services::SignInAsk>{services::SignInAsk::UnlessAccepted}))
      << "a player who said yes before is not asked again";
}

TEST_F(OnlineAuthTest, ADeclinedOrFailedProfileOffersGuestPlay) {
  for (auto outcome : {ScriptedOutcome::Cancel(), ScriptedOutcome::Fault()}) {
    SCOPED_TRACE(outcome.error);
    platform->Script("Authenticate", outcome);
    Build();
    Frames();
    EXPECT_TRUE(Shown(ios->guestPanel));
    ExpectWaiting();
    ios->GuestLoginButton();
    // Checked before any frame is stepped: the button itself hides the panel, and the sign-in
    // follows in the frames.
    EXPECT_FALSE(Shown(ios->guestPanel));
    Frames();
    ASSERT_TRUE(backend->currentUser);
    ExpectSignedIn(backend->currentUser->uid, true);
    EXPECT_EQ(preferences->GetInt("guest", 0), 1);
    // The flag, the preference and the backend's user outlive the pass. Left in place, a guest of
    // 1 with a current user would start the second pass as a returning guest, and the guest panel
    // would not show.
    system->sw_onlineAuth = false;
    preferences->DeleteAll();
    backend->currentUser.reset();
  }
}

TEST_F(OnlineAuthTest, AFailedGuestSignInOffersARetry) {
  for (auto outcome : {ScriptedOutcome::Cancel(), ScriptedOutcome::Fault()}) {
    platform->Script("Authenticate", ScriptedOutcome::Cancel());
    // The declined profile only leads to the guest offer; the outcome under test is that of the
    // anonymous sign-in. It is used up by the first attempt, so the retry gets the fake's normal
    // success.
    backend->Script("SignInAnonymously", outcome);
    Build();
    Frames();
    ios->GuestLoginButton();
    Frames();
    EXPECT_TRUE(Shown(guestSignIn->reGuestPanel));
    ExpectWaiting();
    EXPECT_EQ(preferences->GetInt("guest", 0), 0);
    guestSignIn->ReAuthGuest();
    EXPECT_FALSE(Shown(guestSignIn->reGuestPanel));
    Frames();
    ExpectSignedIn(backend->currentUser->uid, true);
    system->sw_onlineAuth = false;
    preferences->DeleteAll();
    backend->currentUser.reset();
  }
}

TEST_F(OnlineAuthTest, AFailedCredentialOrBackendSignInOffersARetryAsAPlainSignIn) {
  struct Case {
    const char* op;
    ScriptedOutcome outcome;
  } cases[] = {
      {"GetCredential", ScriptedOutcome::Cancel()},
      {"GetCredential", ScriptedOutcome::Fault()},
      {"SignInWithCredential", ScriptedOutcome::Cancel()},
      {"SignInWithCredential", ScriptedOutcome::Fault()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + c.outcome.error);
    if (std::string(c.op) == "GetCredential")
      platform->Script(c.op, c.outcome);
    else
      backend->Script(c.op, c.outcome);
    Build();
    Frames();
    EXPECT_TRUE(Shown(ios->reGameCenterPanel));
    ExpectWaiting();
    ios->ReAuthGameCenter();
    EXPECT_FALSE(Shown(ios->reGameCenterPanel));
    Frames();
    ExpectSignedIn("user-1", false);
    system->sw_onlineAuth = false;
    backend->currentUser.reset();
  }
}

TEST_F(OnlineAuthTest, AReturningGuestIsLinkedAtStartUp) {
  ReturningGuest();
  Build();
  Frames();
  ExpectSignedIn("anon-guest", false);
  EXPECT_TRUE(Shown(ios->connectCompletePanel));
  // Asked with a default of 1, so a missing key would fail: the link must have stored 0.
  EXPECT_EQ(preferences->GetInt("guest", 1), 0);
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"LinkWithCredential"}));
  EXPECT_EQ(platform->asks, (std::vector<services::SignInAsk>{services::SignInAsk::Always}))
      << "a link is only ever made on the player's own yes";
}

TEST_F(OnlineAuthTest, ACredentialOfAnotherAccountCannotBeLinked) {
  ReturningGuest();
  // Ties the player's credential to another user before the link is tried, so the link is refused
  // and the anonymous account stays signed in with its preference at 1.
  backend->accountsByPlayer[platform->player.id] = User{"owner", "Owner", false};
  Build();
  Frames();
  EXPECT_TRUE(Shown(ios->alreadyGameCenterPanel));
  ExpectWaiting();
  EXPECT_EQ(backend->currentUser->uid, "anon-guest");
  EXPECT_EQ(preferences->GetInt("guest", 0), 1);
}

TEST_F(OnlineAuthTest, ACancelledLinkIsRetriedAsASignIn) {
  ReturningGuest();
  backend->Script("LinkWithCredential", ScriptedOutcome::Cancel());
  Build();
  Frames();
  EXPECT_TRUE(Shown(ios->reGameCenterPanel));
  ios->ReAuthGameCenter();
  Frames();
  EXPECT_EQ(backend->calls(),
            (std::vector<std::string>{"LinkWithCredential", "SignInWithCredential"}));
  ExpectSignedIn("user-1", false);
}

TEST_F(OnlineAuthTest, AReturningGuestWhoseProfileFailsGoesOnAsTheGuest) {
  for (auto outcome : {ScriptedOutcome::Cancel(), ScriptedOutcome::Fault()}) {
    ReturningGuest();
    platform->Script("Authenticate", outcome);
    Build();
    Frames();
    ExpectSignedIn("anon-guest", true);
    EXPECT_FALSE(Shown(ios->guestPanel));
    EXPECT_TRUE(backend->calls().empty()) << "no new account";
    system->sw_onlineAuth = false;
  }
}

TEST_F(OnlineAuthTest, AReturningGuestWithoutTheAccountChoosesAgain) {
  // Only the preference is set. Without a current user there is no guest to go on as, so the
  // choice is offered again.
  preferences->SetInt("guest", 1);
  platform->Script("Authenticate", ScriptedOutcome::Cancel());
  Build();
  Frames();
  EXPECT_TRUE(Shown(ios->guestPanel));
  ExpectWaiting();
}

TEST_F(OnlineAuthTest, LinkingWithNoAccountSignsInWithTheCredential) {
  // The preference asks for a link, but there is no current user to link, so the credential is
  // used to sign in.
  preferences->SetInt("guest", 1);
  Build();
  Frames();
  EXPECT_EQ(backend->calls(), (std::vector<std::string>{"SignInWithCredential"}));
  ExpectSignedIn("user-1", false);
  EXPECT_EQ(preferences->GetInt("guest", 1), 0);
}

TEST_F(OnlineAuthTest, ALinkAskedForLaterThatFailsChangesNothing) {
  platform->Script("Authenticate", ScriptedOutcome::Cancel());
  Build();
  Frames();
  ios->GuestLoginButton();
  Frames();
  ExpectSignedIn(backend->currentUser->uid, true);
  // Lowered by hand, so that a raised flag after the failed link could only come from the link.
  system->sw_onlineAuth = false;
  platform->Script("Authenticate", ScriptedOutcome::Fault());
  ios->ActiveGameCenter(true);
  Frames();
  EXPECT_FALSE(system->sw_onlineAuth);
  EXPECT_FALSE(Shown(ios->guestPanel));
  EXPECT_TRUE(auth->guest);
}

TEST_F(OnlineAuthTest, ADevelopmentRunPublishesTheTestAccount) {
  Build();
  // Set after Build has returned and before the first frame, which is early enough for the
  // components to act on it.
  auth->developmentRun = true;
  Frames();
  EXPECT_TRUE(system->sw_onlineAuth);
  EXPECT_EQ(auth->playerName, "TestPlayer");
  EXPECT_EQ(auth->uid, "TestUId");
}

}  // namespace
