#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/GamesPlatform.h"

namespace engine {
class Object;
}

namespace online {

class Online_Auth;

// Sign-in with the games-platform account (on the desktop, the local profile),
// and linking it to a guest account. `change` is true when the credential is to
// be linked to the account signed in now rather than signed in with.
class Online_Auth_iOS : public engine::Component {
 public:
  engine::Ref<Online_Auth> auth;  // the Online_Auth on the same object
  std::shared_ptr<services::GamesPlatform> gamesPlatform;
  engine::Ref<engine::Object> guestPanel;              // its button calls GuestLoginButton
  engine::Ref<engine::Object> reGameCenterPanel;       // its button calls ReAuthGameCenter
  engine::Ref<engine::Object> alreadyGameCenterPanel;  // the credential belongs to another account
  engine::Ref<engine::Object> connectCompletePanel;    // the guest account is now linked

  void Start() override;
  void ActiveGameCenter(bool change);
  void GameCenterSignIn(bool change);
  void ReAuthGameCenter();
  void GuestLoginButton();

  void OnLocalUserAuthenticated(bool change,
                                const services::TaskResult<services::LocalPlayer>& result);
  void OnGameCenterCredential(bool change,
                              const services::TaskResult<services::PlatformCredential>& result);
  void OnGameCenterSignIn(bool change, const services::TaskResult<services::User>& result);
  void OnGameCenterLink(const services::TaskResult<services::User>& result);

 private:
  Online_Auth* FindAuth();
  void GoOnAsGuest();
  void MarkLinked(Online_Auth& a);
};

}  // namespace online
