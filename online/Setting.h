#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Format.h"
#include "platform/engine/Ref.h"

namespace core {
class TimeCheck;
}
namespace ui {
class Text;
}

namespace online {

class Online_Auth;
class Online_Cloud;

// The settings window's account part (its volume sliders look after themselves): the
// account id with a copy button, the offer to link a guest account to the games
// platform, the cloud save with its confirmation, and the community lounge button,
// which only Korean players see. It sits on the window's canvas.
class Setting : public engine::Component {
 public:
  static constexpr int kCloudLevel = 30;

  // Scene data.
  engine::Ref<engine::Object> accountConnectPanel;  // shown while signed in as a guest
  engine::Ref<engine::Object> cloudSave;            // the cloud save's confirmation
  engine::Ref<ui::Text> uid;
  engine::Ref<engine::Object> lounge;

  // Found under SystemManager when not set.
  engine::Ref<core::TimeCheck> timeCheck;
  engine::Ref<Online_Auth> auth;
  engine::Ref<Online_Cloud> cloud;
  // The server time; empty: TimeServer's.
  std::function<engine::DateTime()> serverTime;

  void Start() override;
  void Update() override;

  void Open();
  void Close();
  void UidCopy();
  void AccountConnect();
  void CloudSaveOpen();
  void CloudSaveClose();
  // In order: a guest is told that an account is needed; without server time nothing
  // happens; below level 30 the level is too low; then the cool-down decides.
  void CloudSave();
  void Lounge();

 private:
  void Find();
  void ShowUid();
  engine::DateTime Now() const;

  bool connectRequested = false;
};

}  // namespace online
