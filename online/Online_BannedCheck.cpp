/*
 * Checks at start-up whether the signed-in account is banned. CheckBanned begins a read, Update
 * polls it, and resultReady hands the result to Decide, which either marks the step done in
 * SystemManager or shows the ban panel.
 */
#include "online/Online_BannedCheck.h"

#include "core/SystemManager.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "core/time/CheckRules.h"
#include "online/Online_Auth.h"
#include "online/Panels.h"
#include "platform/engine/DebugLog.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"

namespace online {

void Online_BannedCheck::Awake() {
  FindAuthUnderSystem(auth);
}

void Online_BannedCheck::Start() {
  CheckBanned();
}

void Online_BannedCheck::CheckBanned() {
  Online_Auth* a = FindAuthUnderSystem(auth);
  // With no account there is no document to read: nobody can be banned by id "".
  if (ApkMode() || developmentRun || !backend || !a || a->uid.empty()) {
    // bannedUid is still empty here, so the next Update decides "not banned" and start-up goes on.
    resultReady = true;
    return;
  }
  read_.Begin(*this, *backend, core::CheckRules::kBannedCollection, a->uid);
}

void Online_BannedCheck::OnBanCheckTask(const services::DocumentSnapshot& document) {
  core::CheckRules::Ban ban = core::CheckRules::ReadBan(document);
  if (ban.banned) {
    Online_Auth* a = auth.Get();
    // A non-empty bannedUid is what Decide takes as the ban; the document's id stands in when the
    // Online_Auth is gone.
    bannedUid = a ? a->uid : document.id;
    reason = ban.reason;
  }
  resultReady = true;
}

void Online_BannedCheck::Retry() {
  Hide(retryPanel);
  CheckBanned();
}

void Online_BannedCheck::Update() {
  switch (read_.Take()) {
    case StartupRead::Outcome::Succeeded:
      OnBanCheckTask(read_.document());
      break;
    case StartupRead::Outcome::Failed:
      engine::DebugLog::LogWarning("ban check: the read failed: ", read_.error());
      // resultReady stays false, so a failed read neither passes nor bans the player; Retry begins
      // a new one.
      Show(retryPanel);
      break;
    case StartupRead::Outcome::None:
      break;
  }
  if (resultReady) Decide();
}

void Online_BannedCheck::Decide() {
  // Cleared first, so each result is acted on once and not at every Update.
  resultReady = false;
  if (bannedUid.empty()) {
    if (core::SystemManager* system = core::SystemManager::Instance())
      system->sw_online_BannedCheck = true;
    return;
  }
  Show(bannedPanel);
  if (::ui::Text* text = bannedText.Get())
    text->SetText(core::LocTerms::banned_Text() + "\n" +
                  loc::Localization::Translate(core::TermKeys::Banned(reason)));
  if (::ui::Text* text = uidText.Get()) text->SetText("UID : " + bannedUid);
}

}  // namespace online
