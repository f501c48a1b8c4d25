#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Dispatcher.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/LocalProfile.h"
#include "platform/services/SignInPrompt.h"

namespace services {

// The games platform on the desktop: the local profile plays the platform account.
// The local sign-in asks the player through the prompt ("Sign in as NAME" or
// cancel); declining is a cancelled sign-in, so the guest path stays reachable.
class DesktopGamesPlatform : public GamesPlatform {
 public:
  DesktopGamesPlatform(std::shared_ptr<engine::Dispatcher> dispatcher, LocalProfile profile,
                       std::shared_ptr<SignInPrompt> prompt);

  void Authenticate(Callback<LocalPlayer> done) override;
  void GetCredential(Callback<PlatformCredential> done) override;

 private:
  template <class T>
  void Post(Callback<T> done, TaskResult<T> result);

  std::shared_ptr<engine::Dispatcher> dispatcher_;
  LocalProfile profile_;
  std::shared_ptr<SignInPrompt> prompt_;
  std::shared_ptr<std::optional<LocalPlayer>> signedIn_ =
      std::make_shared<std::optional<LocalPlayer>>();
};

}  // namespace services
