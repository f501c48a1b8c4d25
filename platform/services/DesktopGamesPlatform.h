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
// cancel); declining is a cancelled sign-in, so the guest path stays reachable. A
// yes is kept in the profile: later sign-ins go without the question, as on a phone
// whose platform account stays signed in, unless the question is asked for always.
class DesktopGamesPlatform : public GamesPlatform {
 public:
  DesktopGamesPlatform(std::shared_ptr<engine::Dispatcher> dispatcher, LocalProfile profile,
                       std::shared_ptr<SignInPrompt> prompt);

  void Authenticate(SignInAsk ask, Callback<LocalPlayer> done) override;
  void GetCredential(Callback<PlatformCredential> done) override;

 private:
  template <class T>
  void Post(Callback<T> done, TaskResult<T> result);

  std::shared_ptr<engine::Dispatcher> dispatcher_;
  std::shared_ptr<LocalProfile> profile_;
  std::shared_ptr<SignInPrompt> prompt_;
  std::shared_ptr<std::optional<LocalPlayer>> signedIn_ =
      std::make_shared<std::optional<LocalPlayer>>();
};

}  // namespace services
