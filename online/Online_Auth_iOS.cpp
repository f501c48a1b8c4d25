#include "online/Online_Auth_iOS.h"

#include "online/Online_Auth.h"
#include "online/Online_Auth_Guest.h"
#include "online/Panels.h"
#include "platform/engine/Object.h"

namespace online {

Online_Auth* Online_Auth_iOS::FindAuth() {
  if (!auth)
    if (auto* a = object().GetComponent<Online_Auth>()) auth = a->ref<Online_Auth>();
  return auth.Get();
}

void Online_Auth_iOS::Start() {
  FindAuth();
}

void Online_Auth_iOS::ActiveGameCenter(bool change) {
  if (!gamesPlatform) {
    OnLocalUserAuthenticated(
        change, services::TaskResult<services::LocalPlayer>::Fault("no games platform"));
    return;
  }
  // A link joins the guest's progress to the profile's account: only on the player's
  // own yes, whatever they answered before.
  auto ask = change ? services::SignInAsk::Always : services::SignInAsk::UnlessAccepted;
  gamesPlatform->Authenticate(ask, [self = ref<Online_Auth_iOS>(), change](const auto& result) {
    if (Online_Auth_iOS* me = self.Get()) me->OnLocalUserAuthenticated(change, result);
  });
}

void Online_Auth_iOS::OnLocalUserAuthenticated(
    bool change, const services::TaskResult<services::LocalPlayer>& result) {
  if (result.succeeded()) {
    GameCenterSignIn(change);
    return;
  }
  if (!change) {
    Show(guestPanel);
    return;
  }
  // A link asked for from the settings: the player stays as they are. A returning
  // guest at start-up goes on with the guest account instead of being left waiting.
  Online_Auth* a = FindAuth();
  if (a && !a->signedInThisRun()) GoOnAsGuest();
}

void Online_Auth_iOS::GoOnAsGuest() {
  Online_Auth* a = FindAuth();
  std::optional<services::User> current = a && a->auth ? a->auth->CurrentUser() : std::nullopt;
  if (!current) {
    // The guest account is gone from this device: the player chooses again.
    Show(guestPanel);
    return;
  }
  a->guest = true;
  a->SignedIn(*current);
}

void Online_Auth_iOS::GameCenterSignIn(bool change) {
  if (!gamesPlatform) {
    Show(reGameCenterPanel);
    return;
  }
  gamesPlatform->GetCredential([self = ref<Online_Auth_iOS>(), change](const auto& result) {
    if (Online_Auth_iOS* me = self.Get()) me->OnGameCenterCredential(change, result);
  });
}

void Online_Auth_iOS::OnGameCenterCredential(
    bool change, const services::TaskResult<services::PlatformCredential>& result) {
  Online_Auth* a = FindAuth();
  if (!result.succeeded() || !a || !a->auth) {
    Show(reGameCenterPanel);
    return;
  }
  auto self = ref<Online_Auth_iOS>();
  // Linking needs an account to link to; with none, signing in gives the same end.
  if (change && a->auth->CurrentUser()) {
    a->auth->LinkWithCredential(result.value, [self](const auto& r) {
      if (Online_Auth_iOS* me = self.Get()) me->OnGameCenterLink(r);
    });
    return;
  }
  a->auth->SignInWithCredential(result.value, [self, change](const auto& r) {
    if (Online_Auth_iOS* me = self.Get()) me->OnGameCenterSignIn(change, r);
  });
}

void Online_Auth_iOS::OnGameCenterSignIn(bool change,
                                         const services::TaskResult<services::User>& result) {
  Online_Auth* a = FindAuth();
  if (!a || !result.succeeded()) {
    Show(reGameCenterPanel);
    return;
  }
  a->SignedIn(result.value);
  // Signed in where a link was asked for: the player is no longer a guest either.
  if (change) MarkLinked(*a);
}

void Online_Auth_iOS::OnGameCenterLink(const services::TaskResult<services::User>& result) {
  Online_Auth* a = FindAuth();
  if (!a || result.status == services::TaskStatus::Cancelled) {
    Show(reGameCenterPanel);
    return;
  }
  if (result.status == services::TaskStatus::Faulted) {
    Show(alreadyGameCenterPanel);
    return;
  }
  a->SignedIn(result.value);
  Show(connectCompletePanel);
  MarkLinked(*a);
}

void Online_Auth_iOS::MarkLinked(Online_Auth& a) {
  a.guest = false;
  if (a.preferences) {
    a.preferences->SetInt(Online_Auth::kGuestKey, 0);
    a.preferences->Flush();
  }
}

void Online_Auth_iOS::ReAuthGameCenter() {
  Hide(reGameCenterPanel);
  GameCenterSignIn(false);
}

void Online_Auth_iOS::GuestLoginButton() {
  Hide(guestPanel);
  Online_Auth* a = FindAuth();
  if (Online_Auth_Guest* g = a ? a->online_Auth_Guest.Get() : nullptr) g->AuthGuest();
}

}  // namespace online
