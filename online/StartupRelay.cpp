/*
 * Raises the relay's completion flags through one helper, which takes a pointer to the
 * SystemManager member, so the steps differ only in the flag named.
 */
#include "online/StartupRelay.h"

#include "core/SystemManager.h"

namespace online::relay {
namespace {

void Mark(bool core::SystemManager::*flag) {
  if (core::SystemManager* system = core::SystemManager::Instance()) system->*flag = true;
}

}  // namespace

void MarkLegalDone() {
  Mark(&core::SystemManager::sw_legal);
}

void MarkOnlineInitDone() {
  Mark(&core::SystemManager::sw_onlineInit);
}

void MarkOnlineAuthDone() {
  Mark(&core::SystemManager::sw_onlineAuth);
}

}  // namespace online::relay
