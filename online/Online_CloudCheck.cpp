#include "online/Online_CloudCheck.h"

#include <algorithm>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "core/terms/LocTerms.h"
#include "online/Online_Auth.h"
#include "online/Online_Cloud.h"
#include "online/Panels.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace online {

void Online_CloudCheck::Awake() {
  FindAuthUnderSystem(auth);
  if (!cloud)
    if (core::SystemManager* system = core::SystemManager::Instance())
      if (auto* c = system->object().GetComponentInChildren<Online_Cloud>(true))
        cloud = c->ref<Online_Cloud>();
}

void Online_CloudCheck::Start() {
  CheckCloud();
}

std::string Online_CloudCheck::Uid() {
  Online_Auth* a = FindAuthUnderSystem(auth);
  return a ? a->uid : std::string();
}

void Online_CloudCheck::CheckCloud() {
  if (developmentRun && cloud_Test) cloudUid = Uid();
  if (ApkMode() || developmentRun || !backend || Uid().empty()) {
    ready = true;
    return;
  }
  read_.Begin(*this, *backend, Online_Cloud::kCollection, Uid());
}

// The whole copy is read, not only whether it exists: its transfer id tells a copy of
// the local save itself from a save waiting to come to this device.
void Online_CloudCheck::OnCheckTask(const services::DocumentSnapshot& document) {
  if (document.exists) {
    cloudUid = Uid();
    const services::Value* mark = document.fields.Find("transferId");
    cloudTransferId = mark ? mark->ToText() : std::string();
  }
  ready = true;
}

void Online_CloudCheck::Retry() {
  if (deleting_) return;
  Hide(retryPanel);
  if (deleteFailed_) {
    deleteFailed_ = false;
    DeleteSameCopy();
    return;
  }
  CheckCloud();
}

void Online_CloudCheck::Update() {
  switch (read_.Take()) {
    case StartupRead::Outcome::Succeeded:
      OnCheckTask(read_.document());
      break;
    case StartupRead::Outcome::Failed:
      engine::DebugLog::LogWarning("cloud check: the read failed: ", read_.error());
      Show(retryPanel);
      break;
    case StartupRead::Outcome::None:
      break;
  }
  if (ready && !handled) {
    ready = false;
    handled = true;
    Decide();
  }
  if (deleted_) {
    deleted_ = false;
    DecideLocal();
  }
  if (deleteFailed_ && !Shown(retryPanel)) Show(retryPanel);
  if (seedUnsaved_) {
    core::Database* db = core::Database::Instance();
    if (db && db->saveError.empty()) {
      seedUnsaved_ = false;
      Pass();
    }
  }
}

void Online_CloudCheck::Decide() {
  core::Database* db = core::Database::Instance();
  if (!db) {
    engine::DebugLog::LogError("cloud check: no Database");
    Show(loadErrorPanel);
    return;
  }
  db->Load();
  // The stored save stays exactly as it is: no seeding, no save, no flag.
  if (db->errorsw) {
    Show(loadErrorPanel);
    return;
  }
  if (cloudUid.empty()) {
    DecideLocal();
    return;
  }
  // The copy bears the local save's own mark: an upload that never finished, or a
  // restore whose delete never happened. It is this save; the copy goes.
  const std::string& localMark = db->saveData.transferId;
  if (!cloudTransferId.empty() && cloudTransferId == localMark) {
    DeleteSameCopy();
    return;
  }
  DecideWithCopy();
}

void Online_CloudCheck::DecideLocal() {
  core::Database* db = core::Database::Instance();
  if (db->uid.empty()) {
    SeedNewPlayer();
    // Not yet kept: the failed save has been told, and the chain goes on once a save
    // (the notice's retry) has written the new player's.
    if (db->saveError.empty())
      Pass();
    else
      seedUnsaved_ = true;
  } else if (db->uid != Uid()) {
    if (::ui::Text* text = uidPanelText.Get())
      text->SetText(core::LocTerms::Cloud::cloud_Check_0());
    Show(uidPanel);
  } else {
    Pass();
  }
}

void Online_CloudCheck::DecideWithCopy() {
  core::Database* db = core::Database::Instance();
  if (db->uid.empty()) {
    if (Online_Cloud* c = cloud.Get()) {
      c->DataLoad();
    } else {
      engine::DebugLog::LogError("cloud check: no cloud transfer to restore with");
      Show(loadErrorPanel);
    }
    return;
  }
  if (::ui::Text* text = uidPanelText.Get()) text->SetText(core::LocTerms::Cloud::cloud_Check_1());
  Show(uidPanel);
}

void Online_CloudCheck::DeleteSameCopy() {
  if (deleting_) return;
  deleting_ = true;
  backend->DeleteDocument(Online_Cloud::kCollection, Uid(),
                          [self = ref<Online_CloudCheck>()](const auto& result) {
                            Online_CloudCheck* me = self.Get();
                            if (!me) return;
                            me->deleting_ = false;
                            if (result.succeeded()) {
                              me->cloudUid.clear();
                              me->deleted_ = true;
                            } else {
                              engine::DebugLog::LogWarning("cloud check: delete: ", result.error);
                              me->deleteFailed_ = true;
                            }
                          });
}

// A new player, or a save from before account ids: it becomes the account's. The two
// first records are added only where the save lacks them, so that a save that has
// them already keeps one of each.
void Online_CloudCheck::SeedNewPlayer() {
  core::Database* db = core::Database::Instance();
  db->uid = Uid();
  bool hasLevels = std::any_of(db->achieve.begin(), db->achieve.end(),
                               [](const auto& a) { return a.id == kLevelAchievement; });
  if (!hasLevels) db->achieve.emplace_back(kLevelAchievement, 0, 1);
  core::Purchases::Record(*db, kFirstCostume);
  db->Save();
}

void Online_CloudCheck::Pass() {
  if (core::SystemManager* system = core::SystemManager::Instance())
    system->sw_online_CloudCheck = true;
}

void Online_CloudCheck::Quit() {
  if (device) device->Quit();
}

}  // namespace online
