#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/storage/Preferences.h"

namespace online {

class Online_Auth_Guest;
class Online_Auth_iOS;

// The sign-in step of the start-up chain and the signed-in account of the run.
// On the desktop the local profile plays the games-platform account and a player
// who declines it plays as a guest, the branch that falls back to a guest account.
class Online_Auth : public engine::Component {
 public:
  static constexpr const char* kGuestKey = "guest";

  // Wiring, set by the scene.
  std::shared_ptr<services::Backend> auth;  // the backend's sign-in service
  std::shared_ptr<storage::Preferences> preferences;

  std::optional<services::User> user;  // none until a sign-in succeeds
  std::string playerName;              // the display name after the word filter
  std::string uid;                     // the backend account id
  bool guest = false;
  // A development run publishes the test account's names instead of the real ones.
  bool developmentRun = false;

  engine::Ref<Online_Auth_Guest> online_Auth_Guest;
  engine::Ref<Online_Auth_iOS> online_Auth_iOS;

  void Awake() override;
  void Start() override;

  // Publishes uid and playerName of the backend's current account.
  void GetOnlineUser();
  // The common end of every successful sign-in: the account, its names, the flag.
  void SignedIn(const services::User& account);
  // A sign-in has finished well in this run (the start-up step is behind us).
  bool signedInThisRun() const { return signedInThisRun_; }

 private:
  bool signedInThisRun_ = false;
};

}  // namespace online
