#include "online/Online_Auth.h"

#include "online/NameFilter.h"
#include "online/Online_Auth_Guest.h"
#include "online/Online_Auth_iOS.h"
#include "online/StartupRelay.h"
#include "platform/engine/Object.h"

namespace online {

void Online_Auth::Awake() {
  if (auto* g = object().GetComponent<Online_Auth_Guest>())
    online_Auth_Guest = g->ref<Online_Auth_Guest>();
  if (auto* i = object().GetComponent<Online_Auth_iOS>())
    online_Auth_iOS = i->ref<Online_Auth_iOS>();
}

void Online_Auth::Start() {
  // The desktop takes the branch of the platform whose sign-in can fall back to a
  // guest: a returning guest (preference "guest" not 0) links, anyone else signs in.
  bool returningGuest = preferences && preferences->GetInt(kGuestKey, 0) != 0;
  if (Online_Auth_iOS* ios = online_Auth_iOS.Get()) ios->ActiveGameCenter(returningGuest);
}

void Online_Auth::GetOnlineUser() {
  if (developmentRun) {
    playerName = "TestPlayer";
    uid = "TestUId";
    return;
  }
  std::optional<services::User> current = auth ? auth->CurrentUser() : std::nullopt;
  if (!current) return;
  playerName = FilterDisplayName(current->displayName);
  uid = current->uid;
}

void Online_Auth::SignedIn(const services::User& account) {
  user = account;
  GetOnlineUser();
  signedInThisRun_ = true;
  relay::MarkOnlineAuthDone();
}

}  // namespace online
