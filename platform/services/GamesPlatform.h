#pragma once

#include <string>

#include "platform/services/PlatformCredential.h"
#include "platform/services/TaskResult.h"

namespace services {

// The player as the games platform knows them.
struct LocalPlayer {
  std::string id;
  std::string displayName;
  bool operator==(const LocalPlayer&) const = default;
};

// Whether the local sign-in may go without a question when the player has said yes
// before. A link of a guest account is always asked for: only the player may say
// which account the guest's progress joins.
enum class SignInAsk { UnlessAccepted, Always };

// The games platform's sign-in: first the local sign-in on the device, then a
// credential the backend accepts for that player. Results come on the main thread.
class GamesPlatform {
 public:
  virtual ~GamesPlatform() = default;
  // Cancelled when the player declines, faulted when the platform cannot sign in.
  virtual void Authenticate(SignInAsk ask, Callback<LocalPlayer> done) = 0;
  // Faults unless the local sign-in has succeeded in this run.
  virtual void GetCredential(Callback<PlatformCredential> done) = 0;
};

}  // namespace services
