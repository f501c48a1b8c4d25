/*
 * Finds the running server event at start-up and hands its number to the game. CheckEvent begins a
 * read, Update polls for its outcome, and OnEventCheckTask keeps the parsed end and number for
 * Decide, which raises the flag in SystemManager. A failed or unreadable document shows retryPanel
 * and leaves the flag alone until a retry gets through.
 */
#include "online/Online_EventCheck.h"

#include "core/GameManager.h"
#include "core/SystemManager.h"
#include "core/time/CheckRules.h"
#include "core/time/TimeRules.h"
#include "core/time/TimeServer.h"
#include "online/Panels.h"
#include "platform/engine/DebugLog.h"

namespace online {

void Online_EventCheck::Start() {
  CheckEvent();
}

void Online_EventCheck::CheckEvent() {
  if (ApkMode() || developmentRun || !backend) {
    // With no read eventEnd keeps its smallest date, so Decide sets no event number but still
    // passes the step.
    resultReady = true;
    return;
  }
  read_.Begin(*this, *backend, core::CheckRules::kEventCollection,
              core::CheckRules::kEventDocument);
}

void Online_EventCheck::OnEventCheckTask(const services::DocumentSnapshot& document) {
  std::optional<core::CheckRules::Event> event = core::CheckRules::ReadEvent(document);
  if (!event) {
    engine::DebugLog::LogError("event check: the event document does not read as one");
    Show(retryPanel);
    return;
  }
  eventEnd = event->end;
  eventNumber = event->number;
  resultReady = true;
}

void Online_EventCheck::Retry() {
  Hide(retryPanel);
  CheckEvent();
}

void Online_EventCheck::Update() {
  switch (read_.Take()) {
    case StartupRead::Outcome::Succeeded:
      OnEventCheckTask(read_.document());
      break;
    case StartupRead::Outcome::Failed:
      engine::DebugLog::LogWarning("event check: the read failed: ", read_.error());
      Show(retryPanel);
      break;
    case StartupRead::Outcome::None:
      break;
  }
  // Tested after the switch, so a document taken in this call is decided in the same frame.
  if (resultReady) Decide();
}

engine::DateTime Online_EventCheck::Now() const {
  if (serverTime) return serverTime();
  core::TimeServer* time = core::TimeServer::Instance();
  return time ? time->ServerTime() : engine::DateTime{};
}

void Online_EventCheck::Decide() {
  // Cleared first, so that one result is decided once and not again on each frame.
  resultReady = false;
  engine::DateTime now = Now();
  // The end itself is excluded: at now == eventEnd the event is over. Otherwise eventNum is left
  // as it was, not reset.
  if (core::TimeRules::IsValid(now) && now < eventEnd)
    if (core::GameManager* game = core::GameManager::Instance()) game->eventNum = eventNumber;
  if (core::SystemManager* system = core::SystemManager::Instance())
    system->sw_online_EventCheck = true;
}

}  // namespace online
