#include "online/Online_Cloud.h"

#include <exception>
#include <utility>

#include "core/ProblemLog.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/save/LegacySaveFile.h"
#include "core/save/SaveCodec.h"
#include "core/time/PauseArbiter.h"
#include "core/time/TimeServer.h"
#include "online/CloudDocument.h"
#include "online/Online_Auth.h"
#include "online/Panels.h"
#include "online/StartupRead.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/DebugLog.h"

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
  return crypto::RandomUuid();
}

bool Online_Cloud::DataSave() {
  if (step_ != Step::None || dontSave) return false;
  std::string uid = Uid();
  core::Database* db = core::Database::Instance();
  if (uid.empty() || !db || !backend) {
    engine::DebugLog::LogWarning("cloud upload refused: no account id, save or backend");
    Show(saveFaultedPanel);
    return false;
  }
  step_ = Step::Upload;
  core::ReportPause(core::PauseCause::Uploading, true);
  Show(uploadCover);
  if (!MarkAndSave(*db)) return false;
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

// The mark goes into the local save first, so that a copy bearing it is known as this
// very save after a crash; the save just written is the one copied.
bool Online_Cloud::MarkAndSave(core::Database& db) {
  try {
    db.saveData.transferId = NewTransferId();
    uploadMark_ = db.saveData.transferId;
  } catch (const std::exception& e) {
    FailUpload(std::string("no transfer id: ") + e.what());
    return false;
  }
  db.Save();
  if (!db.saveError.empty()) {
    FailUpload("the save could not be written: " + db.saveError);
    return false;
  }
  return true;
}

void Online_Cloud::FailUpload(const std::string& why) {
  core::LogProblem("cloud", "the upload failed: " + why);
  save_ = Outcome::Faulted;
}

void Online_Cloud::OnSaveTask(const services::TaskResult<services::Done>& result) {
  if (!result.succeeded()) engine::DebugLog::LogWarning("cloud upload: ", result.error);
  if (result.status == services::TaskStatus::Faulted && backend && !uploadMark_.empty()) {
    SettleByTheCopy();
    return;
  }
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
        me->save_ = ours ? Outcome::Done : Outcome::Faulted;
      });
}

void Online_Cloud::DataLoad() {
  if (step_ != Step::None) return;
  Hide(loadCanceledPanel);
  Hide(loadFaultedPanel);
  step_ = Step::Download;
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
  if (step_ != Step::None) return;
  Hide(deleteFaultedPanel);
  step_ = Step::Delete;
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
  if (Outcome outcome = std::exchange(save_, Outcome::None); outcome != Outcome::None) {
    if (outcome == Outcome::Done) {
      CompleteUpload();
    } else {
      step_ = Step::None;
      core::ReportPause(core::PauseCause::Uploading, false);
      Hide(uploadCover);
      Show(outcome == Outcome::Canceled ? saveCanceledPanel : saveFaultedPanel);
    }
  }
  if (Outcome outcome = std::exchange(undo_, Outcome::None); outcome != Outcome::None) {
    if (outcome != Outcome::Done) {
      EndAsUploaded();
      return;
    }
    // Undone: the local save is the one save again, and saving goes on.
    step_ = Step::None;
    dontSave = false;
    core::ReportPause(core::PauseCause::Uploading, false);
    Hide(uploadCover);
    Show(saveFaultedPanel);
  }
}

// The save now lives in the cloud: this device keeps nothing of it and the run ends
// behind the cover and the completion panel. A local save that cannot be cleared
// would be a second save beside the copy: then the upload is undone.
void Online_Cloud::CompleteUpload() {
  dontSave = true;
  if (ClearLocalSave())
    EndAsUploaded();
  else
    UndoUpload();
}

bool Online_Cloud::ClearLocalSave() {
  if (core::Database* db = core::Database::Instance()) {
    core::LegacySaveFile legacy(db->storage.dataFolder);
    if (legacy.Exists() && !legacy.Delete()) {
      core::LogProblem("cloud", "cannot delete the legacy save " + legacy.path().string());
      return false;
    }
  }
  if (!preferences) {
    core::LogProblem("cloud", "no preferences store to clear");
    return false;
  }
  if (!preferences->DeleteAll() || !preferences->Flush()) {
    core::LogProblem("cloud", "the preferences were not cleared: " + preferences->lastError());
    return false;
  }
  return true;
}

// The clear may have taken the local save although it failed, so the save is written
// again before the copy goes; when it cannot be, the copy is the save.
void Online_Cloud::UndoUpload() {
  core::Database* db = core::Database::Instance();
  dontSave = false;
  if (db) db->Save();
  dontSave = true;
  std::string uid = Uid();
  if (!db || !db->saveError.empty() || uid.empty() || !backend) {
    core::LogProblem("cloud", "the upload cannot be undone: the cloud copy is the save now");
    EndAsUploaded();
    return;
  }
  core::LogProblem("cloud", "the upload is undone: the local save stays and the copy goes");
  step_ = Step::Undo;
  backend->DeleteDocument(kCollection, uid, [self = ref<Online_Cloud>()](const auto& result) {
    Online_Cloud* me = self.Get();
    if (!me) return;
    if (!result.succeeded()) core::LogProblem("cloud", "the copy was not deleted: " + result.error);
    me->undo_ = me->OutcomeOf(result.status);
  });
}

void Online_Cloud::EndAsUploaded() {
  step_ = Step::None;
  dontSave = true;
  core::ReportPause(core::PauseCause::Uploading, false);
  core::ReportPause(core::PauseCause::Uploaded, true);
  Show(saveCompletedPanel);
}

void Online_Cloud::HandleDownload() {
  if (Outcome outcome = std::exchange(load_, Outcome::None); outcome != Outcome::None) {
    step_ = Step::None;
    if (outcome == Outcome::Done)
      ApplyLoadedData();
    else
      Show(outcome == Outcome::Canceled ? loadCanceledPanel : loadFaultedPanel);
  }
  if (Outcome outcome = std::exchange(delete_, Outcome::None); outcome != Outcome::None) {
    step_ = Step::None;
    Show(outcome == Outcome::Done ? loadCompletedPanel : deleteFaultedPanel);
  }
}

bool Online_Cloud::ApplyLoadedData() {
  tables::SaveData record;
  try {
    record = CloudDocument::Read(loadedData);
  } catch (const CloudDocumentError& e) {
    core::LogProblem("cloud", std::string("the downloaded copy is not a save: ") + e.what());
    Show(loadFaultedPanel);
    return false;
  }
  if (!StoreAndReload(record)) {
    Show(loadFaultedPanel);
    return false;
  }
  DataDelete();
  return true;
}

// The copy is deleted only once the stored save has loaded: until then it stays the
// one whole save, and the load's fault panel offers to try again.
bool Online_Cloud::StoreAndReload(const tables::SaveData& record) {
  core::Database* db = core::Database::Instance();
  auto prefs = db ? db->storage.preferences : nullptr;
  auto cipher = db ? db->storage.cipher : nullptr;
  if (!prefs || !cipher) {
    core::LogProblem("cloud", "the restore has no save storage");
    return false;
  }
  if (!prefs->SetString(core::SaveStorage::kDataKey, core::EncodeSave(record, *cipher)) ||
      !prefs->Flush()) {
    core::LogProblem("cloud", "the restored save was not written: " + prefs->lastError());
    return false;
  }
  db->Load();
  if (db->errorsw) {
    core::LogProblem(
        "cloud", "the restored save did not load (" + db->loadError + "); the cloud copy is kept");
    return false;
  }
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
