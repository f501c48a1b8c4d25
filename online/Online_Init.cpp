/*
 * Checks at start-up that the backend's platform services are available, creates its default app
 * and then marks the online step done through the relay. A failure on the way shows
 * playServicePanel and leaves the step unmarked.
 */
#include "online/Online_Init.h"

#include "online/Panels.h"
#include "online/StartupRelay.h"
#include "platform/engine/DebugLog.h"

namespace online {

void Online_Init::Start() {
  CheckDependencies();
}

void Online_Init::CheckDependencies() {
  if (!backend) {
    Show(playServicePanel);
    return;
  }
  // The answer may come after this component is gone, so the callback holds a reference and tests
  // it.
  backend->CheckDependencies([self = ref<Online_Init>()](const auto& result) {
    if (Online_Init* me = self.Get()) me->OnDependencies(result);
  });
}

void Online_Init::OnDependencies(const services::TaskResult<services::DependencyStatus>& result) {
  // The check must both succeed and report Available; only then is CreateDefaultApp tried.
  bool available = result.succeeded() && result.value == services::DependencyStatus::Available;
  // A backend that cannot start is as missing as the platform services it needs.
  if (!available || !backend->CreateDefaultApp()) {
    engine::DebugLog::LogError("online services are not available: ", result.error);
    Show(playServicePanel);
    return;
  }
  relay::MarkOnlineInitDone();
}

void Online_Init::Quit() {
  if (device) device->Quit();
}

}  // namespace online
