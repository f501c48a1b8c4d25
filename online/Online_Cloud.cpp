#include "online/Online_Cloud.h"

#include <exception>
#include <utility>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/save/LegacySaveFile.h"
#include "core/save/SaveCodec.h"
#include "core/time/PauseArbiter.h"
#include "core/time/TimeServer.h"
#include "items/store/ItemUid.h"
#include "online/CloudDocument.h"
#include "online/Online_Auth.h"
#include "online/Panels.h"
#include "online/StartupRead.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Random.h"

namespace online {

void Online_Cloud::Awake() {
  FindAuthUnderSystem(auth);
}

std::string Online_Cloud::Uid() {
  Online_Auth* a = FindAuthUnderSystem(auth);
  return a ? a->uid : std::string();
}

Online_Cloud::Outcome Online_Cloud::OutcomeOf(services::TaskStatus status) {
  switch (status) {
    case services::TaskStatus::Succeeded:
      return Outcome::Done;
    case services::TaskStatus::Cancelled:
      return Outcome::Canceled;
    case services::TaskStatus::Faulted:
      break;
  }
  return Outcome::Faulted;
}

std::string Online_Cloud::NewTransferId() {
  if (newTransferId) return newTransferId();
  return items::NewItemUid(*engine::SeededRandom::FromOperatingSystem());
}

bool Online_Cloud::DataSave() {
  if (uploading_ || dontSave) return false;
  std::string uid = Uid();
  core::Database* db = core::Database::Instance();
  if (uid.empty() || !db || !backend) {
    engine::DebugLog::LogWarning("cloud upload refused: no account id, save or backend");
    Show(saveFaultedPanel);
    return false;
  }
  uploading_ = true;
  core::ReportPause(core::PauseCause::Uploading, true);
  Show(uploadCover);
  // The mark goes into the local save first, so that a copy bearing it is known as
  // this very save after a crash; the save just written is the one copied.
  db->saveData.transferId = NewTransferId();
  uploadMark_ = db->saveData.transferId;
  db->Save();
  if (!db->saveError.empty()) {
    FailUpload("the save could not be written: " + db->saveError);
    return false;
  }
  services::ValueMap document;
  try {
    core::TimeServer* time = core::TimeServer::Instance();
    std::string stamp = timestamp ? timestamp() : time ? time->timestamp() : std::string();
    document = CloudDocument::Build(db->saveData, stamp, appVersion);
  } catch (const std::exception& e) {
    FailUpload(e.what());
    return false;
  }
  backend->CreateDocument(kCollection, uid, std::move(document),
                          [self = ref<Online_Cloud>()](const auto& result) {
                            if (Online_Cloud* me = self.Get()) me->OnSaveTask(result);
                          });
  return true;
}

void Online_Cloud::FailUpload(const std::string& why) {
  engine::DebugLog::LogError("cloud upload failed: ", why);
  uploading_ = false;
  save_ = Outcome::Faulted;
}

void Online_Cloud::OnSaveTask(const services::TaskResult<services::Done>& result) {
  if (!result.succeeded()) engine::DebugLog::LogWarning("cloud upload: ", result.error);
  if (result.status == services::TaskStatus::Faulted && backend && !uploadMark_.empty()) {
    SettleByTheCopy();
    return;
  }
  uploading_ = false;
  save_ = OutcomeOf(result.status);
}

// A fault may come after the copy was made (the reply lost on the way, a timeout
// after the commit): the copy decides. This upload's transfer id in it means the
// upload is done; anything else, or a read that fails too, is the fault.
void Online_Cloud::SettleByTheCopy() {
  backend->GetDocument(
      kCollection, Uid(), [self = ref<Online_Cloud>(), mark = uploadMark_](const auto& copy) {
        Online_Cloud* me = self.Get();
        if (!me) return;
        const services::Value* found =
            copy.succeeded() && copy.value.exists ? copy.value.fields.Find("transferId") : nullptr;
        bool ours = found && found->ToText() == mark;
        if (ours) engine::DebugLog::LogWarning("cloud upload: the copy was made all the same");
        me->uploading_ = false;
        me->save_ = ours ? Outcome::Done : Outcome::Faulted;
      });
}

void Online_Cloud::DataLoad() {
  Hide(loadCanceledPanel);
  Hide(loadFaultedPanel);
  std::string uid = Uid();
  if (uid.empty() || !backend) {
    load_ = Outcome::Faulted;
    return;
  }
  backend->GetDocument(kCollection, uid, [self = ref<Online_Cloud>()](const auto& result) {
    if (Online_Cloud* me = self.Get()) me->OnLoadTask(result);
  });
}

void Online_Cloud::OnLoadTask(const services::TaskResult<services::DocumentSnapshot>& result) {
  load_ = OutcomeOf(result.status);
  if (load_ != Outcome::Done) {
    engine::DebugLog::LogWarning("cloud download: ", result.error);
    return;
  }
  // Gone since the cloud check read it: another device has taken it over.
  if (!result.value.exists) {
    engine::DebugLog::LogWarning("cloud download: the cloud copy is gone");
    load_ = Outcome::Faulted;
    return;
  }
  loadedData = result.value.fields;
}

void Online_Cloud::DataDelete() {
  Hide(deleteFaultedPanel);
  std::string uid = Uid();
  if (uid.empty() || !backend) {
    delete_ = Outcome::Faulted;
    return;
  }
  backend->DeleteDocument(kCollection, uid, [self = ref<Online_Cloud>()](const auto& result) {
    if (Online_Cloud* me = self.Get()) me->OnDeleteTask(result);
  });
}

void Online_Cloud::OnDeleteTask(const services::TaskResult<services::Done>& result) {
  if (!result.succeeded()) engine::DebugLog::LogWarning("cloud delete: ", result.error);
  delete_ = result.succeeded() ? Outcome::Done : Outcome::Faulted;
}

void Online_Cloud::Update() {
  HandleUpload();
  HandleDownload();
}

void Online_Cloud::HandleUpload() {
  Outcome outcome = std::exchange(save_, Outcome::None);
  if (outcome == Outcome::None) return;
  core::ReportPause(core::PauseCause::Uploading, false);
  if (outcome == Outcome::Done) {
    CompleteUpload();
    return;
  }
  Hide(uploadCover);
  Show(outcome == Outcome::Canceled ? saveCanceledPanel : saveFaultedPanel);
}

// The save now lives in the cloud: this device keeps nothing of it and the run ends
// behind the cover and the completion panel.
void Online_Cloud::CompleteUpload() {
  dontSave = true;
  core::ReportPause(core::PauseCause::Uploaded, true);
  if (core::Database* db = core::Database::Instance()) {
    core::LegacySaveFile legacy(db->storage.dataFolder);
    if (legacy.Exists() && !legacy.Delete())
      engine::DebugLog::LogWarning("cloud upload: cannot delete ", legacy.path().string());
  }
  if (preferences && (!preferences->DeleteAll() || !preferences->Flush()))
    engine::DebugLog::LogError("cloud upload: the preferences were not cleared: ",
                               preferences->lastError());
  Show(saveCompletedPanel);
}

void Online_Cloud::HandleDownload() {
  if (Outcome outcome = std::exchange(load_, Outcome::None); outcome != Outcome::None) {
    if (outcome == Outcome::Done)
      ApplyLoadedData();
    else
      Show(outcome == Outcome::Canceled ? loadCanceledPanel : loadFaultedPanel);
  }
  if (Outcome outcome = std::exchange(delete_, Outcome::None); outcome != Outcome::None)
    Show(outcome == Outcome::Done ? loadCompletedPanel : deleteFaultedPanel);
}

bool Online_Cloud::ApplyLoadedData() {
  core::Database* db = core::Database::Instance();
  tables::SaveData record;
  try {
    record = CloudDocument::Read(loadedData);
  } catch (const CloudDocumentError& e) {
    engine::DebugLog::LogError("cloud download: the copy is not a save: ", e.what());
    Show(loadFaultedPanel);
    return false;
  }
  auto prefs = db ? db->storage.preferences : nullptr;
  auto cipher = db ? db->storage.cipher : nullptr;
  if (!prefs || !cipher) {
    engine::DebugLog::LogError("cloud download: no save storage");
    Show(loadFaultedPanel);
    return false;
  }
  if (!prefs->SetString(core::SaveStorage::kDataKey, core::EncodeSave(record, *cipher)) ||
      !prefs->Flush()) {
    engine::DebugLog::LogError("cloud download: the save was not written: ", prefs->lastError());
    Show(loadFaultedPanel);
    return false;
  }
  db->Load();
  DataDelete();
  return true;
}

void Online_Cloud::Exit() {
  if (device) device->Quit();
}

void Online_Cloud::LoadComplete() {
  Hide(loadCompletedPanel);
  if (core::SystemManager* system = core::SystemManager::Instance())
    system->sw_online_CloudCheck = true;
}

}  // namespace online
