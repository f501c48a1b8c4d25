#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/GamesPlatform.h"
#include "tests/support/ScriptedDelivery.h"

namespace testing_support {

using services::Callback;
using services::LocalPlayer;
using services::PlatformCredential;
using services::TaskResult;

// A games platform for tests: "Authenticate" and "GetCredential" follow their
// scripts (success when none is scripted) and sign in as player.
class FakeGamesPlatform : public services::GamesPlatform {
 public:
  explicit FakeGamesPlatform(std::shared_ptr<engine::Dispatcher> dispatcher)
      : delivery_(std::move(dispatcher)) {}

  void Script(const std::string& op, ScriptedOutcome outcome) {
    delivery_.Script(op, std::move(outcome));
  }
  void ReleaseHeld() { delivery_.ReleaseHeld(); }
  const std::vector<std::string>& calls() const { return delivery_.calls(); }

  LocalPlayer player{"platform-player-1", "PlatformName"};
  std::vector<services::SignInAsk> asks;  // how each local sign-in was asked for

  void Authenticate(services::SignInAsk ask, Callback<LocalPlayer> done) override;
  void GetCredential(Callback<PlatformCredential> done) override;

 private:
  ScriptedDelivery delivery_;
};

}  // namespace testing_support
