#pragma once

#include <functional>
#include <memory>

#include "scenes/OnlineServices.h"

namespace core {
class SystemManager;
}
namespace services {
class Device;
}
namespace storage {
class Preferences;
}

namespace scenes {

struct OnlineStepsOptions {
  OnlineServices services;
  std::shared_ptr<storage::Preferences> preferences;
  std::shared_ptr<services::Device> device;
  bool developmentRun = false;

  // The app's: the services from the configuration, with the run's preferences
  // store (the same one the save lives in) and device.
  static OnlineStepsOptions ForApp(const engine::Config& config,
                                   const std::filesystem::path& dataFolder,
                                   std::shared_ptr<storage::Preferences> preferences,
                                   std::shared_ptr<services::Device> device,
                                   std::shared_ptr<engine::Dispatcher> dispatcher);
};

// Puts the online parts of start-up on the start-up manager, as the boot scene
// file would: the time service on a kept child (it starts with the boot scene),
// the watchdog's reachability and failure count, consent on `legal`, the service
// start on `online_Init`, sign-in on `online_Auth`, and analytics on
// `online_BannedCheck` (shown once sign-in is done, so it starts with the account
// id) with the login event sent when the chain ends. Step objects the manager lacks are made under
// it, hidden. Their panels sit on one interface canvas under the manager. Call it inside the
// construction scope that builds the manager, before it wakes.
void AttachOnlineSteps(core::SystemManager& system, const OnlineStepsOptions& options);
// The same as the boot scene's hook for its online steps.
std::function<void(core::SystemManager&)> OnlineStepsAttacher(OnlineStepsOptions options);

}  // namespace scenes
