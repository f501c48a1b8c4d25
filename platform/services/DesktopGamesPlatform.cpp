/*
 * Answers platform sign-in from a local profile and gives out a credential once a player has
 * signed in. Authenticate either goes by the yes kept in the profile or asks through the prompt;
 * both ways fill signedIn_, without which GetCredential faults. Results reach the caller through
 * the dispatcher.
 */
#include "platform/services/DesktopGamesPlatform.h"

#include "platform/crypto/SecureRandom.h"
#include "platform/engine/DebugLog.h"

namespace services {

DesktopGamesPlatform::DesktopGamesPlatform(std::shared_ptr<engine::Dispatcher> dispatcher,
                                           LocalProfile profile,
                                           std::shared_ptr<SignInPrompt> prompt)
    : dispatcher_(std::move(dispatcher)),
      profile_(std::make_shared<LocalProfile>(std::move(profile))),
      prompt_(std::move(prompt)) {}

template <class T>
void DesktopGamesPlatform::Post(Callback<T> done, TaskResult<T> result) {
  // The callback and result are moved into the job, so nothing in it refers to this object or the
  // caller's stack. An empty callback is allowed.
  dispatcher_->Post([done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

void DesktopGamesPlatform::Authenticate(SignInAsk ask, Callback<LocalPlayer> done) {
  std::string error;
  std::optional<StoredProfile> stored = profile_->LoadOrCreate(&error);
  if (!stored) {
    engine::DebugLog::LogError("games platform: ", error);
    Post(std::move(done), TaskResult<LocalPlayer>::Fault(error));
    return;
  }
  if (stored->accepted && ask == SignInAsk::UnlessAccepted) {
    *signedIn_ = stored->player;
    Post(std::move(done), TaskResult<LocalPlayer>::Success(stored->player));
    return;
  }
  // The prompt's callback holds these shared pointers instead of this, so an answer that comes
  // after this object is gone still has all it needs.
  auto signedIn = signedIn_;
  auto dispatcher = dispatcher_;
  auto profile = profile_;
  prompt_->Ask(stored->player.displayName, [signedIn, dispatcher, profile, done,
                                            player = stored->player](bool accepted) {
    TaskResult<LocalPlayer> result =
        accepted ? TaskResult<LocalPlayer>::Success(player) : TaskResult<LocalPlayer>::Cancel();
    if (accepted) {
      *signedIn = player;
      // Not kept: the player is asked again next time, nothing more.
      std::string why;
      if (!profile->Accept(&why)) engine::DebugLog::LogWarning("games platform: ", why);
    }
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
  // The last field is drawn afresh on each call, so two credentials for the same player differ.
  Post(std::move(done), TaskResult<PlatformCredential>::Success(
                            {player.id, player.displayName, crypto::RandomHex(16)}));
}

}  // namespace services
