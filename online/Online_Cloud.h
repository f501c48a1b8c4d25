#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"

namespace core {
class Database;
}
namespace tables {
struct SaveData;
}

namespace online {

class Online_Auth;

// The cloud transfer: a one-way hand-over of the whole save from one device to
// another through the document "cloud" / account id. The upload copies the save,
// then ends the run on this device (preferences cleared, no more saving); the
// download at the next start-up stores the copy as the save, loads it and deletes
// the copy. Neither side may lose or duplicate a save:
// - while an upload is under way the game stands still behind a cover that takes
//   all input, and the save is written right before the copy is made of it;
// - the copy is only ever created, never overwritten, and never for an empty id;
// - a restore reads and checks the whole copy into a new record before anything is
//   stored, and the copy is deleted before the chain may go on;
// - the save and its copy carry one transfer id (SaveData.transferId), so that the
//   cloud check recognises a copy of the local save after an interruption, and an
//   upload whose answer was lost is settled by reading the copy;
// - an upload whose local save cannot be cleared afterwards is undone: the local
//   save is written again and the copy deleted, so that one save stays; only when
//   the copy cannot be deleted does the run end as after an upload;
// - a restore deletes the copy only once the stored copy has loaded;
// - one step (upload, undo, download, delete) runs at a time; a call while one is
//   under way does nothing.
// It sits under SystemManager for the whole run.
class Online_Cloud : public engine::Component {
 public:
  static constexpr const char* kCollection = "cloud";

  // Scene data. The completed panels' buttons call Exit and LoadComplete; the load
  // cancel and fault panels' buttons call DataLoad again, the delete fault panel's
  // DataDelete.
  engine::Ref<engine::Object> saveCanceledPanel, saveFaultedPanel, saveCompletedPanel;
  engine::Ref<engine::Object> loadCanceledPanel, loadFaultedPanel, loadCompletedPanel;
  engine::Ref<engine::Object> deleteFaultedPanel;
  engine::Ref<engine::Object> uploadCover;  // over everything, taking every touch

  bool dontSave = false;  // set once an upload has completed: Database::Save writes nothing

  // Wiring, set by the scene.
  engine::Ref<Online_Auth> auth;  // found under SystemManager when not set
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;
  std::shared_ptr<storage::Preferences> preferences;
  std::string appVersion = QUOMB_VERSION;
  // The server timestamp text (empty: TimeServer.timestamp) and the source of new
  // transfer ids (empty: a random UUID from the secure generator).
  std::function<std::string()> timestamp;
  std::function<std::string()> newTransferId;

  void Awake() override;
  void Update() override;

  // Starts an upload; false when none was started (one under way, the run's upload
  // done, no account id, or the save could not be written first).
  bool DataSave();
  void DataLoad();
  void DataDelete();
  void OnSaveTask(const services::TaskResult<services::Done>& result);
  void OnLoadTask(const services::TaskResult<services::DocumentSnapshot>& result);
  void OnDeleteTask(const services::TaskResult<services::Done>& result);
  // Stores the downloaded copy as the save and loads it; false (with the load fault
  // panel) when the copy is not a save, and then nothing has changed.
  bool ApplyLoadedData();
  void Exit();
  void LoadComplete();

  bool uploading() const { return step_ == Step::Upload || step_ == Step::Undo; }

 private:
  enum class Step { None, Upload, Undo, Download, Delete };
  enum class Outcome { None, Canceled, Faulted, Done };
  static Outcome OutcomeOf(services::TaskStatus status);
  std::string Uid();
  bool MarkAndSave(core::Database& db);
  void FailUpload(const std::string& why);
  void SettleByTheCopy();
  void HandleUpload();
  void CompleteUpload();
  bool ClearLocalSave();
  void UndoUpload();
  void EndAsUploaded();
  void HandleDownload();
  bool StoreAndReload(const tables::SaveData& record);
  std::string NewTransferId();

  Step step_ = Step::None;  // the step under way; its outcome is handled in Update
  std::string uploadMark_;  // the transfer id of the last upload
  Outcome save_ = Outcome::None;
  Outcome undo_ = Outcome::None;
  Outcome load_ = Outcome::None;
  Outcome delete_ = Outcome::None;
  services::ValueMap loadedData;
};

}  // namespace online
