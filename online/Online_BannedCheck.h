#pragma once

#include <memory>
#include <string>

#include "online/StartupRead.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"

namespace ui {
class Text;
}

namespace online {

class Online_Auth;

// The ban step of the start-up chain: a "banned" document under the account's id
// stops the chain with the ban panel, its explanation and the account id.
class Online_BannedCheck : public engine::Component {
 public:
  // Scene data and wiring.
  engine::Ref<engine::Object> bannedPanel;
  engine::Ref<::ui::Text> bannedText;
  engine::Ref<::ui::Text> uidText;
  engine::Ref<engine::Object> retryPanel;  // a failed read; its button calls Retry
  engine::Ref<Online_Auth> auth;           // found under SystemManager when not set
  std::shared_ptr<services::Backend> backend;
  bool developmentRun = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void CheckBanned();
  void OnBanCheckTask(const services::DocumentSnapshot& document);
  void Retry();

 private:
  void Decide();

  std::string bannedUid;
  std::string reason;
  bool resultReady = false;
  StartupRead read_;
};

}  // namespace online
