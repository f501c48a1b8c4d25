#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/HeadlessRunner.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/FakeGamesPlatform.h"

namespace {

using services::TaskResult;
using services::TaskStatus;
using services::User;
using testing_support::ScriptedOutcome;

TEST(FakeBackendTest, ScriptedOutcomesComeInOrderThenCallsSucceed) {
  engine::HeadlessRunner runner;
  testing_support::FakeBackend fake(runner.world().dispatcher());
  fake.Script("SignInAnonymously", ScriptedOutcome::Fault("down"));
  fake.Script("SignInAnonymously", ScriptedOutcome::Cancel());
  std::vector<TaskResult<User>> got;
  // Three calls meet two scripted outcomes: the first takes the fault, the second the cancel, and
  // the third falls through to the default success.
  for (int i = 0; i < 3; ++i)
    fake.SignInAnonymously([&](const TaskResult<User>& r) { got.push_back(r); });
  EXPECT_TRUE(got.empty()) << "results come through the dispatcher";
  runner.Step(1);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].status, TaskStatus::Faulted);
  EXPECT_EQ(got[0].error, "down");
  EXPECT_EQ(got[1].status, TaskStatus::Cancelled);
  EXPECT_EQ(got[2].status, TaskStatus::Succeeded);
  EXPECT_TRUE(got[2].value.anonymous);
  // Only the third call succeeded, so the signed-in user has to be the one it handed back.
  ASSERT_TRUE(fake.currentUser);
  EXPECT_EQ(fake.currentUser->uid, got[2].value.uid);
  // Calls that fault or are cancelled are recorded as well.
  EXPECT_EQ(fake.calls().size(), 3u);
}

TEST(FakeBackendTest, DelayedAndHeldResultsWaitForTheirFrameOrRelease) {
  engine::HeadlessRunner runner;
  testing_support::FakeBackend fake(runner.world().dispatcher());
  fake.currentUser = User{"player-1", "", false};
  // The delay counts whole frames after the call: steps 1 to 3 bring nothing and step 4 delivers.
  fake.Script("GetDocument", ScriptedOutcome::Succeed().After(3));
  fake.Script("GetDocument", ScriptedOutcome::Fault().Held());
  std::optional<TaskStatus> delayed, held;
  fake.GetDocument("event", "event", [&](const auto& r) { delayed = r.status; });
  fake.GetDocument("event", "event", [&](const auto& r) { held = r.status; });
  runner.Step(3);
  EXPECT_FALSE(delayed);
  runner.Step(1);
  EXPECT_EQ(delayed, TaskStatus::Succeeded);
  runner.Step(10);
  EXPECT_FALSE(held);
  // A held result has no frame of its own, so ten more steps did not bring it. Releasing it only
  // queues it, and one more step must run the callback.
  fake.ReleaseHeld();
  runner.Step(1);
  EXPECT_EQ(held, TaskStatus::Faulted);
}

TEST(FakeBackendTest, LinkFaultsWhenTheCredentialBelongsToAnother) {
  engine::HeadlessRunner runner;
  testing_support::FakeBackend fake(runner.world().dispatcher());
  // The credential for "p1" already belongs to "owner" while a guest is signed in, so linking it
  // to the guest has to fault.
  fake.accountsByPlayer["p1"] = User{"owner", "Owner", false};
  fake.currentUser = User{"guest", "", true};
  std::optional<TaskResult<User>> got;
  fake.LinkWithCredential({"p1", "Owner", "c"}, [&](const auto& r) { got = r; });
  runner.Step(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, TaskStatus::Faulted);
  // A failed link must leave the guest signed in and not switch to the owner.
  EXPECT_EQ(fake.currentUser->uid, "guest");
}

TEST(FakeGamesPlatformTest, FollowsItsScript) {
  engine::HeadlessRunner runner;
  testing_support::FakeGamesPlatform fake(runner.world().dispatcher());
  fake.Script("Authenticate", ScriptedOutcome::Cancel());
  std::vector<TaskStatus> got;
  fake.Authenticate(services::SignInAsk::UnlessAccepted,
                    [&](const auto& r) { got.push_back(r.status); });
  fake.Authenticate(services::SignInAsk::UnlessAccepted, [&](const auto& r) {
    got.push_back(r.status);
    EXPECT_EQ(r.value, fake.player);
  });
  fake.GetCredential([&](const auto& r) {
    got.push_back(r.status);
    EXPECT_EQ(r.value.playerId, fake.player.id);
  });
  runner.Step(1);
  // One step delivers all three results in the order of the calls. The scripted cancel is spent on
  // the first Authenticate and does not touch GetCredential.
  EXPECT_EQ(got, (std::vector<TaskStatus>{TaskStatus::Cancelled, TaskStatus::Succeeded,
                                          TaskStatus::Succeeded}));
}

}  // namespace
