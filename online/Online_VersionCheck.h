#pragma once

#include <memory>
#include <string>

#include "online/StartupRead.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"

namespace online {

// The minimum-version step of the start-up chain: an app older than the "version"
// document asks for stops the chain with the update panel, whose button opens the
// game's store page. A fresh backend without the document asks for no minimum.
class Online_VersionCheck : public engine::Component {
 public:
  // Scene data and wiring.
  engine::Ref<engine::Object> updatePanel;  // its button calls UpdateLink
  engine::Ref<engine::Object> retryPanel;   // a failed read; its button calls Retry
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;
  std::string storeAddress;  // the game's store page, from the configuration
  std::string appVersion = QUOMB_VERSION;
  bool developmentRun = false;

  void Start() override;
  void Update() override;

  void CheckVersion();
  void OnVersionCheckTask(const services::DocumentSnapshot& document);
  void UpdateLink();
  void Retry();

 private:
  void Decide();

  std::string okVersion;
  bool resultReady = false;
  StartupRead read_;
};

}  // namespace online
