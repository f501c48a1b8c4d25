/*
 * Combines reachability, failed polls and the forced switch into one answer, which Update applies
 * to the panel and the pause cause.
 */
#include "core/NetworkCheck.h"

#include "core/SystemManager.h"
#include "core/time/PauseArbiter.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace core {

bool NetworkCheck::Offline() const {
  bool online = reachable ? reachable() : true;
  int failed = networkCount ? networkCount() : 0;
  // With the limit at 2, two failed polls still read online and a third reads offline.
  return !online || failed > kMaxFailedPolls || (networkSw && developmentRun);
}

void NetworkCheck::Update() {
  bool offline = Offline();
  if (engine::Object* panel = networkPanel.Get()) panel->SetActive(offline);
  ReportPause(PauseCause::NetworkLost, offline);
  if (!reported) {
    reported = true;
    if (SystemManager* system = SystemManager::Instance()) system->sw_networkCheck = true;
  }
}

}  // namespace core
