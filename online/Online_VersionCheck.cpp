/*
 * Lets the start-up chain go on when the app's version passes the backend's version document.
 * CheckVersion either passes at once or starts a read, whose answer Update takes; the verdict
 * travels in okVersion (empty: too old) and resultReady, and Decide turns it into the relay's flag
 * or the update panel. A failed or unreadable answer leaves resultReady false, so the chain stands
 * still until Retry reads again.
 */
#include "online/Online_VersionCheck.h"

#include "core/SystemManager.h"
#include "core/time/CheckRules.h"
#include "online/Panels.h"
#include "platform/engine/DebugLog.h"

namespace online {

void Online_VersionCheck::Start() {
  CheckVersion();
}

void Online_VersionCheck::CheckVersion() {
  okVersion.clear();
  if (ApkMode() || developmentRun || !backend) {
    okVersion = appVersion;
    resultReady = true;
    return;
  }
  read_.Begin(*this, *backend, core::CheckRules::kVersionCollection,
              core::CheckRules::kVersionDocument);
}

void Online_VersionCheck::OnVersionCheckTask(const services::DocumentSnapshot& document) {
  std::optional<bool> passes = core::CheckRules::VersionPasses(document, appVersion);
  if (!passes) {
    // An operator's typo must not send every player to the store: say so and retry.
    engine::DebugLog::LogError("version check: the required version does not read as one");
    Show(retryPanel);
    return;
  }
  if (*passes) okVersion = appVersion;
  resultReady = true;
}

void Online_VersionCheck::Retry() {
  Hide(retryPanel);
  CheckVersion();
}

void Online_VersionCheck::Update() {
  switch (read_.Take()) {
    case StartupRead::Outcome::Succeeded:
      OnVersionCheckTask(read_.document());
      break;
    case StartupRead::Outcome::Failed:
      engine::DebugLog::LogWarning("version check: the read failed: ", read_.error());
      Show(retryPanel);
      break;
    case StartupRead::Outcome::None:
      break;
  }
  if (resultReady) Decide();
}

void Online_VersionCheck::Decide() {
  // Cleared first, so that one verdict is acted on once and not again on the next frame.
  resultReady = false;
  if (okVersion.empty()) {
    Show(updatePanel);
    return;
  }
  if (core::SystemManager* system = core::SystemManager::Instance())
    system->sw_online_VersionCheck = true;
}

void Online_VersionCheck::UpdateLink() {
  if (device && !storeAddress.empty()) device->OpenUrl(storeAddress);
}

}  // namespace online
