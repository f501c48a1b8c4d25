#include "platform/services/DesktopGamesPlatform.h"

#include "platform/crypto/SecureRandom.h"
#include "platform/engine/DebugLog.h"

namespace services {

DesktopGamesPlatform::DesktopGamesPlatform(std::shared_ptr<engine::Dispatcher> dispatcher,
                                           LocalProfile profile,
                                           std::shared_ptr<SignInPrompt> prompt)
    : dispatcher_(std::move(dispatcher)),
      profile_(std::move(profile)),
      prompt_(std::move(prompt)) {}

template <class T>
void DesktopGamesPlatform::Post(Callback<T> done, TaskResult<T> result) {
  dispatcher_->Post([done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

void DesktopGamesPlatform::Authenticate(Callback<LocalPlayer> done) {
  std::string error;
  std::optional<LocalPlayer> player = profile_.LoadOrCreate(&error);
  if (!player) {
    engine::DebugLog::LogError("games platform: ", error);
    Post(std::move(done), TaskResult<LocalPlayer>::Fault(error));
    return;
  }
  auto signedIn = signedIn_;
  auto dispatcher = dispatcher_;
  prompt_->Ask(player->displayName, [signedIn, dispatcher, done, player = *player](bool accepted) {
    TaskResult<LocalPlayer> result =
        accepted ? TaskResult<LocalPlayer>::Success(player) : TaskResult<LocalPlayer>::Cancel();
    if (accepted) *signedIn = player;
    dispatcher->Post([done, result] {
      if (done) done(result);
    });
  });
}

void DesktopGamesPlatform::GetCredential(Callback<PlatformCredential> done) {
  if (!*signedIn_) {
    Post(std::move(done), TaskResult<PlatformCredential>::Fault("not signed in to the platform"));
    return;
  }
  const LocalPlayer& player = **signedIn_;
  Post(std::move(done), TaskResult<PlatformCredential>::Success(
                            {player.id, player.displayName, crypto::RandomHex(16)}));
}

}  // namespace services
