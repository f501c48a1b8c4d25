#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"

namespace engine {
class Object;
}

namespace online {

// The service step of the start-up chain: the platform services the backend needs
// must be there, then the backend starts and the step is done.
class Online_Init : public engine::Component {
 public:
  // Scene data and wiring.
  engine::Ref<engine::Object> playServicePanel;  // its button calls Quit
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;

  void Start() override;
  void CheckDependencies();
  void OnDependencies(const services::TaskResult<services::DependencyStatus>& result);
  void Quit();
};

}  // namespace online
