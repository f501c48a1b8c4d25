#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"

namespace engine {
class Object;
}

namespace online {

class Online_Auth;

// Guest play: an anonymous backend account.
class Online_Auth_Guest : public engine::Component {
 public:
  engine::Ref<Online_Auth> auth;             // the Online_Auth on the same object
  engine::Ref<engine::Object> reGuestPanel;  // its button calls ReAuthGuest

  void Start() override;
  void AuthGuest();
  void OnGuestSignIn(const services::TaskResult<services::User>& result);
  void ReAuthGuest();

 private:
  Online_Auth* FindAuth();
};

}  // namespace online
