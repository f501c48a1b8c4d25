#pragma once

#include <memory>
#include <string>

namespace core {
class SystemManager;
}
namespace engine {
class World;
}
namespace services {
class Backend;
class Device;
}  // namespace services
namespace storage {
class Preferences;
}

namespace scenes {

struct ServerStepsOptions {
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;
  std::shared_ptr<storage::Preferences> preferences;
  std::string storeAddress;
  bool developmentRun = false;
};

// Puts the last four start-up steps and the run-long guards on the start-up manager,
// as the boot scene file would: the ban, version and event checks and the cloud check
// on their step objects, the clock guard (TimeCheck) and the cloud transfer
// (Online_Cloud) on kept children, each with its panels, and the cloud transfer's
// cover over everything. The clock guard starts its hourly work when the chain ends,
// and Database's saves honour the transfer's lock. Call it inside the construction
// scope that builds the manager, after the sign-in step.
void AttachServerSteps(core::SystemManager& system, const ServerStepsOptions& options);

// Starts a cloud upload on the world's cloud transfer (the development build's
// --cloud-upload); false when there is none or it refused.
bool RequestCloudUpload(engine::World& world);

}  // namespace scenes
