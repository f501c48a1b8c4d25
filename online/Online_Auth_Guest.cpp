/*
 * Signs the player in with an anonymous account and passes the result to Online_Auth. Any failure
 * shows reGuestPanel, from which ReAuthGuest starts over.
 */
#include "online/Online_Auth_Guest.h"

#include "online/Online_Auth.h"
#include "online/Panels.h"
#include "platform/engine/Object.h"

namespace online {

Online_Auth* Online_Auth_Guest::FindAuth() {
  // Looked up on demand, so calls that come before Start work too.
  if (!auth)
    if (auto* a = object().GetComponent<Online_Auth>()) auth = a->ref<Online_Auth>();
  return auth.Get();
}

void Online_Auth_Guest::Start() {
  FindAuth();
}

void Online_Auth_Guest::AuthGuest() {
  Online_Auth* a = FindAuth();
  if (!a || !a->auth) {
    Show(reGuestPanel);
    return;
  }
  // Captures a ref, not this, so an answer arriving after the component is gone is dropped.
  a->auth->SignInAnonymously([self = ref<Online_Auth_Guest>()](const auto& result) {
    if (Online_Auth_Guest* me = self.Get()) me->OnGuestSignIn(result);
  });
}

void Online_Auth_Guest::OnGuestSignIn(const services::TaskResult<services::User>& result) {
  Online_Auth* a = FindAuth();
  if (!a || !result.succeeded()) {
    Show(reGuestPanel);
    return;
  }
  if (a->preferences) {
    // Read by Online_Auth::Start in a later run to recognise a returning guest.
    a->preferences->SetInt(Online_Auth::kGuestKey, 1);
    a->preferences->Flush();
  }
  a->guest = true;
  a->SignedIn(result.value);
}

void Online_Auth_Guest::ReAuthGuest() {
  Hide(reGuestPanel);
  AuthGuest();
}

}  // namespace online
