/*
 * Answers sign-in and credential requests with scripted outcomes: each method draws the next
 * outcome queued under its own name and hands the delivery a closure that builds the result for
 * the caller.
 */
#include "tests/support/FakeGamesPlatform.h"

namespace testing_support {

void FakeGamesPlatform::Authenticate(services::SignInAsk ask, Callback<LocalPlayer> done) {
  asks.push_back(ask);
  ScriptedOutcome outcome = delivery_.Next("Authenticate");
  // The player is copied here, so changing it before a held answer is released leaves that answer
  // as it was.
  delivery_.Deliver(outcome, [outcome, done = std::move(done), player = player] {
    TaskResult<LocalPlayer> r{outcome.status, {}, outcome.error};
    if (outcome.status == TaskStatus::Succeeded) r = TaskResult<LocalPlayer>::Success(player);
    if (done) done(r);
  });
}

void FakeGamesPlatform::GetCredential(Callback<PlatformCredential> done) {
  ScriptedOutcome outcome = delivery_.Next("GetCredential");
  delivery_.Deliver(outcome, [outcome, done = std::move(done), player = player] {
    TaskResult<PlatformCredential> r{outcome.status, {}, outcome.error};
    if (outcome.status == TaskStatus::Succeeded)
      r = TaskResult<PlatformCredential>::Success({player.id, player.displayName, "fake-code"});
    if (done) done(r);
  });
}

}  // namespace testing_support
