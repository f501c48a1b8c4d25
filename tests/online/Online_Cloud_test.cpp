/*
 * Follows one save as it moves between a device's preferences and the cloud, with the steps made
 * to succeed, fail, hang or lose their answer. An upload marks the local save with a transfer id,
 * writes a copy with the same mark and then clears the preferences; a restore stores the copy,
 * loads it and then deletes it from the cloud. The mark lets a later start know a leftover copy as
 * its own. Runs pass on only their store and the cloud's documents, which is how a restart or a
 * second device is played through. The rule behind the tests is that one playable save remains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/save/SaveCodec.h"
#include "online/CloudDocument.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/storage/SqlitePreferences.h"
#include "tests/online/CloudFixture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::CloudRun;
using testing_support::ScriptedOutcome;

// A new store stands for a device with nothing on it; a test that hands the same pointer to two
// runs gets one device started twice.
std::shared_ptr<storage::MemoryPreferences> Memory() {
  return std::make_shared<storage::MemoryPreferences>();
}

// A save of the account with something in it, written to the store.
void Played(CloudRun& run, const std::string& uid = "player-1") {
  run.db->uid = uid;
  // Above 2147483647, the largest signed 32-bit value, so the count survives only if it is carried
  // in a wider type all the way through save, copy and restore.
  run.db->coin = 3000000000;
  run.db->quest = {{101, 0, 3}};
  // The slot is chosen before Load_Slot, and slot is written through only after it; the level of
  // 31 is looked for again after a restore.
  run.db->slotNum = 1;
  run.db->slotSelect = true;
  run.db->Load_Slot();
  run.db->slot->lv = 31;
  run.db->Save();
}

TEST(OnlineCloudTest, AnUploadPausesBehindItsCoverAndThenEndsTheRun) {
  CloudRun run(Memory(), "player-1");
  Played(run);
  run.prefs->SetInt("legal", 1);
  // Held keeps the write from finishing until ReleaseHeld, which leaves time to look at the upload
  // while it is under way.
  run.backend->Script("CreateDocument", ScriptedOutcome::Succeed().Held());
  run.db->coin = 3000000001;  // changed since the last save: the copy must have it
  EXPECT_TRUE(run.cloud->DataSave());
  EXPECT_FALSE(run.cloud->DataSave()) << "a second request while the first is under way";
  run.Frames(3);
  EXPECT_TRUE(run.cloud->uploading());
  EXPECT_TRUE(CloudRun::Shown(run.cloud->uploadCover));
  EXPECT_EQ(run.runner.world().time().timeScale, 0.0f) << "paused while uploading";
  EXPECT_EQ(run.db->saveData.transferId, "transfer-1") << "the mark is in the local save";
  run.backend->ReleaseHeld();
  run.Frames(3);
  int creates = 0;
  // Each matching call adds 1, so a second upload let through by the repeated DataSave would make
  // this 2.
  for (const auto& call : run.backend->calls()) creates += call == "CreateDocument";
  EXPECT_EQ(creates, 1);
  const services::ValueMap* copy = run.CloudCopy("player-1");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Find("coin")->ToText(), "3000000001");
  EXPECT_EQ(copy->Find("transferId")->ToText(), "transfer-1");
  EXPECT_TRUE(run.cloud->dontSave);
  EXPECT_TRUE(CloudRun::Shown(run.cloud->saveCompletedPanel));
  EXPECT_FALSE(CloudRun::Shown(run.cloud->saveFaultedPanel));
  EXPECT_FALSE(run.prefs->HasKey("data")) << "every preference is cleared";
  EXPECT_FALSE(run.prefs->HasKey("legal"));
  run.Frames(30);
  EXPECT_EQ(run.runner.world().time().timeScale, 0.0f) << "and the run stays paused";
  // Changed and saved again to show that the finished upload blocks saving: a save written now
  // would be a second one beside the copy.
  run.db->coin = 1;
  run.db->Save();
  EXPECT_FALSE(run.prefs->HasKey("data")) << "no save is written any more";
  EXPECT_FALSE(run.cloud->DataSave()) << "done is final for the run";
  run.cloud->Exit();
  EXPECT_TRUE(run.device->quitRequested());
}

// The copy was made but the answer never came: reading the copy settles the upload.
TEST(OnlineCloudTest, AnUploadWhoseAnswerWasLostIsSettledByItsCopy) {
  struct Case {
    const char* what;
    ScriptedOutcome create;
    bool done;
  } cases[] = {
      {"the copy was made, the answer lost", ScriptedOutcome::Lost(), true},
      {"no copy was made", ScriptedOutcome::Fault(), false},
  };
  for (const auto& c : cases) {
    CloudRun run(Memory(), "player-1");
    Played(run);
    // Lost writes the document but reports no success; Fault writes nothing. The upload tells them
    // apart by reading the copy and looking for its own transfer id.
    run.backend->Script("CreateDocument", c.create);
    ASSERT_TRUE(run.cloud->DataSave()) << c.what;
    run.Frames(5);
    EXPECT_EQ(CloudRun::Shown(run.cloud->saveCompletedPanel), c.done) << c.what;
    EXPECT_EQ(CloudRun::Shown(run.cloud->saveFaultedPanel), !c.done) << c.what;
    EXPECT_EQ(run.cloud->dontSave, c.done) << c.what;
    EXPECT_EQ(run.prefs->HasKey("data"), !c.done) << c.what;
  }
  // Another device's copy under the same account is no copy of this upload.
  CloudRun run(Memory(), "player-1",
               {{{"cloud", "player-1"}, services::ValueMap{{"transferId", "elsewhere"}}}});
  // The copy in the cloud bears "elsewhere" while this upload has a mark of its own, so reading it
  // back does not count as success and the upload is reported as failed.
  Played(run);
  ASSERT_TRUE(run.cloud->DataSave());
  run.Frames(5);
  EXPECT_TRUE(CloudRun::Shown(run.cloud->saveFaultedPanel));
  EXPECT_FALSE(run.cloud->dontSave);
}

TEST(OnlineCloudTest, ACancelledOrFailedUploadKeepsEverythingAndMayBeTriedAgain) {
  struct Case {
    const char* what;
    ScriptedOutcome outcome;
    engine::Ref<engine::Object> online::Online_Cloud::*panel;
  } cases[] = {
      {"cancelled", ScriptedOutcome::Cancel(), &online::Online_Cloud::saveCanceledPanel},
      {"faulted", ScriptedOutcome::Fault(), &online::Online_Cloud::saveFaultedPanel},
  };
  for (const auto& c : cases) {
    CloudRun run(Memory(), "player-1");
    Played(run);
    run.backend->Script("CreateDocument", c.outcome);
    EXPECT_TRUE(run.cloud->DataSave());
    run.Frames(3);
    EXPECT_TRUE(CloudRun::Shown(run.cloud->*c.panel)) << c.what;
    EXPECT_FALSE(CloudRun::Shown(run.cloud->uploadCover)) << c.what;
    EXPECT_FALSE(CloudRun::Shown(run.cloud->saveCompletedPanel)) << c.what;
    EXPECT_EQ(run.runner.world().time().timeScale, 1.0f) << c.what;
    EXPECT_FALSE(run.cloud->dontSave);
    EXPECT_TRUE(run.prefs->HasKey("data"));
    EXPECT_EQ(run.CloudCopy("player-1"), nullptr);
    // Only the first write was scripted, so this attempt gets the normal answer and leaves a copy.
    EXPECT_TRUE(run.cloud->DataSave()) << "again at once";
    run.Frames(3);
    EXPECT_NE(run.CloudCopy("player-1"), nullptr);
  }
}

TEST(OnlineCloudTest, AnUploadNeverOverwritesACopy) {
  // The copy bears no transfer id, so it cannot be taken for this upload's own result; creating
  // must fail instead of replacing its 5 coins with 3000000000.
  CloudRun run(Memory(), "player-1", {{{"cloud", "player-1"}, {{"coin", 5}}}});
  Played(run);
  EXPECT_TRUE(run.cloud->DataSave());
  run.Frames(3);
  EXPECT_TRUE(CloudRun::Shown(run.cloud->saveFaultedPanel));
  EXPECT_EQ(run.CloudCopy("player-1")->Find("coin")->ToText(), "5") << "the copy stays";
  EXPECT_FALSE(run.cloud->dontSave);
}

TEST(OnlineCloudTest, AnUploadWithoutAnAccountIdIsRefused) {
  CloudRun guest(Memory(), "");
  Played(guest, "");
  // Refused at once: no frame is stepped before the panel is checked, and the backend is not
  // called.
  EXPECT_FALSE(guest.cloud->DataSave());
  EXPECT_TRUE(CloudRun::Shown(guest.cloud->saveFaultedPanel));
  EXPECT_TRUE(guest.backend->calls().empty());
}

// One device's upload; the runs of a test follow one another, as the scene lookups
// serve one world at a time.
testing_support::Documents Uploaded() {
  CloudRun first(Memory(), "player-1");
  Played(first);
  first.cloud->DataSave();
  first.Frames(3);
  // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_NE(first.CloudCopy("player-1"), nullptr);
  return first.backend->documents;
}

// A played save whose upload has started, its copy write held.
void StartUpload(CloudRun& run) {
  Played(run);
  run.backend->Script("CreateDocument", ScriptedOutcome::Succeed().Held());
  ASSERT_TRUE(run.cloud->DataSave());
  // Two frames bring the upload as far as the held write: the marked local save is stored and the
  // cloud has no copy yet.
  run.Frames(2);
}

// An upload whose copy is written and answered, in a run that ends before the frame
// that would complete it: the cloud it leaves.
testing_support::Documents KilledAfterTheCopy(std::shared_ptr<storage::Preferences> prefs) {
  CloudRun run(std::move(prefs), "player-1");
  StartUpload(run);
  run.backend->ReleaseHeld();
  // Drain delivers the released answer without stepping a frame, so the copy is written while the
  // component has no chance to clear the local save. The store is left holding the marked save
  // beside its copy.
  run.runner.world().dispatcher()->Drain();
  return run.backend->documents;
}

TEST(OnlineCloudTest, ARestoreStoresLoadsAndDeletesBeforeTheChainGoesOn) {
  testing_support::Documents cloud = Uploaded();
  // A second device: its old save has no account id, and is replaced, not merged.
  CloudRun second(Memory(), "player-1", cloud);
  // This save has no uid, so the waiting copy is restored over it; a save that bears the account
  // id but not the copy's mark would stop the check instead. Merged data would show two quests and
  // 77 cash, where the checks below want one quest and 0.
  second.db->quest = {{900, 1, 1}};
  second.db->cash = 77;
  second.db->Save();
  second.RunCheck();
  EXPECT_EQ(second.CloudCopy("player-1"), nullptr) << "deleted";
  EXPECT_TRUE(CloudRun::Shown(second.cloud->loadCompletedPanel));
  EXPECT_FALSE(second.system->sw_online_CloudCheck) << "the panel's button goes on";
  EXPECT_EQ(second.db->coin, 3000000000);
  EXPECT_EQ(second.db->cash, 0);
  ASSERT_EQ(second.db->quest.size(), 1u);
  EXPECT_EQ(second.db->quest[0].id, 101);
  EXPECT_EQ(second.db->uid, "player-1");
  // If the delete were cut short, this mark would let the next start know the copy as its own.
  EXPECT_EQ(second.db->saveData.transferId, "transfer-1") << "the copy's mark is kept";
  ASSERT_EQ(second.db->slots.size(), 1u);
  EXPECT_EQ(second.db->slots[0]->lv, 31);
  second.cloud->LoadComplete();
  EXPECT_TRUE(second.system->sw_online_CloudCheck);
  EXPECT_EQ(
      core::DecodeSave(second.prefs->GetString("data"), *testing_support::TestSaveCipher()).coin,
      3000000000);
}

TEST(OnlineCloudTest, AMalformedCopyLeavesTheLocalSaveAndTheCopyAsTheyWere) {
  // The cash is text that is no number, so the copy is turned down before anything is stored. The
  // local save has no uid, which is what lets the check go on to the restore at all.
  CloudRun run(Memory(), "player-1", {{{"cloud", "player-1"}, {{"cash", "lots"}}}});
  run.db->cash = 5;
  run.db->Save();
  std::string before = run.prefs->GetString("data");
  run.RunCheck();
  EXPECT_TRUE(CloudRun::Shown(run.cloud->loadFaultedPanel));
  EXPECT_EQ(run.prefs->GetString("data"), before);
  EXPECT_NE(run.CloudCopy("player-1"), nullptr);
  EXPECT_FALSE(run.system->sw_online_CloudCheck);
  EXPECT_FALSE(CloudRun::Shown(run.cloud->loadCompletedPanel));
}

TEST(OnlineCloudTest, FailedDownloadsAndDeletesOfferToTryAgain) {
  testing_support::Documents cloud = Uploaded();
  CloudRun run(Memory(), "player-1", cloud);
  // Answers are used in order for each operation. The check's read succeeds, the download it
  // starts is cancelled, the first DataLoad faults and the second gets the normal answer; its
  // delete then meets the scripted fault.
  run.backend->Script("GetDocument", ScriptedOutcome::Succeed());  // the cloud check's read
  run.backend->Script("GetDocument", ScriptedOutcome::Cancel());
  run.backend->Script("GetDocument", ScriptedOutcome::Fault());
  run.backend->Script("DeleteDocument", ScriptedOutcome::Fault());
  run.RunCheck();
  EXPECT_TRUE(CloudRun::Shown(run.cloud->loadCanceledPanel));
  run.cloud->DataLoad();  // its button
  run.Frames();
  EXPECT_TRUE(CloudRun::Shown(run.cloud->loadFaultedPanel));
  EXPECT_FALSE(run.prefs->HasKey("data")) << "nothing applied";
  run.cloud->DataLoad();
  run.Frames();
  EXPECT_TRUE(CloudRun::Shown(run.cloud->deleteFaultedPanel));
  EXPECT_FALSE(CloudRun::Shown(run.cloud->loadCompletedPanel)) << "not before the copy is gone";
  EXPECT_NE(run.CloudCopy("player-1"), nullptr);
  // The save is already stored and loaded, so only the delete is asked for again.
  run.cloud->DataDelete();
  run.Frames();
  EXPECT_EQ(run.CloudCopy("player-1"), nullptr);
  EXPECT_TRUE(CloudRun::Shown(run.cloud->loadCompletedPanel));
}

// An interruption at either crash point: the next start, over the same preferences
// file and cloud, finds the copy bearing the local save's mark and keeps one save.
class CloudCrashTest : public ::testing::Test {
 protected:
  // Opens the same file on each call, so a run made after an earlier one has ended acts as the
  // same device started again.
  std::shared_ptr<storage::Preferences> File() {
    return storage::SqlitePreferences::Open(dir / "prefs.sqlite");
  }
  testing_support::TempDir dir;
};

TEST_F(CloudCrashTest, AfterTheUploadsWriteBeforeItsCompletion) {
  testing_support::Documents cloud = KilledAfterTheCopy(File());
  ASSERT_EQ(cloud.count({"cloud", "player-1"}), 1u);
  // Local save and copy bear the same mark. The match means that the copy is the leftover of this
  // very save, so it is deleted, where a copy without the match would stop the check with its
  // panel.
  CloudRun next(File(), "player-1", cloud);
  next.RunCheck();
  EXPECT_EQ(next.CloudCopy("player-1"), nullptr) << "the copy of this very save goes";
  EXPECT_TRUE(next.system->sw_online_CloudCheck) << "and the run goes on locally";
  EXPECT_FALSE(CloudRun::Shown(next.check->uidPanel));
  EXPECT_EQ(next.db->coin, 3000000000);
}

TEST_F(CloudCrashTest, AfterStoringARestoreBeforeItsDelete) {
  testing_support::Documents cloud = Uploaded();
  {
    CloudRun run(File(), "player-1", cloud);
    // Never released, so the run ends with the restore stored and the copy still in the cloud.
    run.backend->Script("DeleteDocument", ScriptedOutcome::Succeed().Held());
    run.RunCheck();
    ASSERT_TRUE(run.prefs->HasKey("data")) << "the restore is stored";
    cloud = run.backend->documents;  // the delete never happened
  }
  CloudRun next(File(), "player-1", cloud);
  next.RunCheck();
  EXPECT_EQ(next.CloudCopy("player-1"), nullptr);
  EXPECT_TRUE(next.system->sw_online_CloudCheck);
  EXPECT_FALSE(CloudRun::Shown(next.check->uidPanel)) << "not stopped by its own copy";
  EXPECT_EQ(next.db->coin, 3000000000);
  EXPECT_EQ(next.db->slots.size(), 1u) << "one save, not two";
}

TEST_F(CloudCrashTest, ASameCopyWhoseDeleteFailsOffersToTryAgain) {
  testing_support::Documents cloud = KilledAfterTheCopy(File());
  CloudRun next(File(), "player-1", cloud);
  next.backend->Script("DeleteDocument", ScriptedOutcome::Fault());
  next.RunCheck();
  EXPECT_TRUE(CloudRun::Shown(next.check->retryPanel));
  EXPECT_FALSE(next.system->sw_online_CloudCheck);
  next.check->Retry();
  next.Frames();
  EXPECT_EQ(next.CloudCopy("player-1"), nullptr);
  EXPECT_TRUE(next.system->sw_online_CloudCheck);
}

// A local save that cannot be cleared after the upload would be a second save beside
// the copy: the upload is undone, and only when the copy cannot be deleted does the
// run end as after an upload.
TEST(OnlineCloudTest, AnUploadWhoseLocalSaveCannotBeClearedIsUndone) {
  struct Case {
    const char* what;
    void (storage::MemoryPreferences::*fail)(std::string);
    bool deleteFails;
    bool undone;
  } cases[] = {
      {"the clear fails", &storage::MemoryPreferences::FailDeletes, false, true},
      {"the clear fails and so does the copy's delete", &storage::MemoryPreferences::FailDeletes,
       true, false},
      {"the clear takes the save but cannot finish, nor can the save be written again",
       &storage::MemoryPreferences::FailFlushes, false, false},
  };
  for (const auto& c : cases) {
    auto prefs = Memory();
    CloudRun run(prefs, "player-1");
    // The failure is switched on while the copy's write is held. The marked save is stored by
    // then, so it is the clear after the answer that meets the failure.
    StartUpload(run);
    if (c.deleteFails) run.backend->Script("DeleteDocument", ScriptedOutcome::Fault());
    ((*prefs).*c.fail)("disk full");
    run.backend->ReleaseHeld();
    run.Frames(5);
    ((*prefs).*c.fail)("");
    // An undone upload has its copy deleted, its local save kept and the game unpaused. Otherwise
    // the copy is the save that counts, and dontSave stops this run from writing another.
    EXPECT_EQ(CloudRun::Shown(run.cloud->saveFaultedPanel), c.undone) << c.what;
    EXPECT_EQ(CloudRun::Shown(run.cloud->saveCompletedPanel), !c.undone) << c.what;
    EXPECT_EQ(run.cloud->dontSave, !c.undone) << c.what;
    EXPECT_EQ(run.CloudCopy("player-1") != nullptr, !c.undone) << c.what;
    EXPECT_FALSE(run.cloud->uploading()) << c.what;
    if (c.undone) {
      EXPECT_EQ(run.runner.world().time().timeScale, 1.0f) << c.what;
      EXPECT_FALSE(CloudRun::Shown(run.cloud->uploadCover)) << c.what;
      EXPECT_TRUE(prefs->HasKey("data")) << c.what;
      EXPECT_TRUE(run.cloud->DataSave()) << c.what << ": and may be tried again";
    }
  }
}

TEST(OnlineCloudTest, ARestoreThatDoesNotLoadKeepsTheCopyAndMayBeTriedAgain) {
  testing_support::Documents cloud = Uploaded();
  auto prefs = Memory();
  CloudRun run(prefs, "player-1", cloud);
  run.backend->Script("GetDocument", ScriptedOutcome::Succeed());  // the cloud check's read
  run.backend->Script("GetDocument", ScriptedOutcome::Succeed().Held());
  // Three frames bring the run to the held download. Reads start to fail only then, as the check
  // has to read the store first to decide on a restore.
  run.RunCheck(3);
  prefs->FailReads("damaged pages");
  run.backend->ReleaseHeld();
  run.Frames(3);
  EXPECT_TRUE(CloudRun::Shown(run.cloud->loadFaultedPanel));
  EXPECT_FALSE(CloudRun::Shown(run.cloud->loadCompletedPanel));
  EXPECT_NE(run.CloudCopy("player-1"), nullptr) << "the copy stays the one whole save";
  prefs->FailReads("");
  run.cloud->DataLoad();  // its button
  run.Frames();
  EXPECT_TRUE(CloudRun::Shown(run.cloud->loadCompletedPanel));
  EXPECT_EQ(run.CloudCopy("player-1"), nullptr);
  EXPECT_EQ(run.db->coin, 3000000000);
}

TEST(OnlineCloudTest, NoStepOfTheTransferRunsTwiceAtOnce) {
  auto count = [](const CloudRun& run, const char* op) {
    int n = 0;
    for (const auto& call : run.backend->calls()) n += call == op;
    return n;
  };
  testing_support::Documents cloud = Uploaded();
  {
    CloudRun run(Memory(), "player-1", cloud);
    run.backend->Script("GetDocument", ScriptedOutcome::Succeed().Held());
    run.backend->Script("DeleteDocument", ScriptedOutcome::Succeed().Held());
    // The second DataLoad, the DataSave and the DataDelete come while the first download is held,
    // and must start nothing.
    run.cloud->DataLoad();
    run.cloud->DataLoad();
    EXPECT_FALSE(run.cloud->DataSave()) << "no upload while a download is under way";
    run.cloud->DataDelete();
    run.backend->ReleaseHeld();
    run.Frames(2);
    EXPECT_EQ(count(run, "GetDocument"), 1);
    // The download is answered and the delete is now the held step; asking for either again must
    // add no call.
    run.cloud->DataDelete();
    run.cloud->DataLoad();
    run.backend->ReleaseHeld();
    run.Frames(2);
    EXPECT_EQ(count(run, "DeleteDocument"), 1);
    EXPECT_EQ(count(run, "GetDocument"), 1);
    EXPECT_EQ(count(run, "CreateDocument"), 0);
  }
  // The same copy of the local save, found at start-up: one delete at a time.
  auto prefs = Memory();
  testing_support::Documents same = KilledAfterTheCopy(prefs);
  CloudRun next(prefs, "player-1", same);
  next.backend->Script("DeleteDocument", ScriptedOutcome::Fault());
  // The first delete fails and shows the retry panel. The second is held, so the second Retry
  // below comes while it is under way and must not start a third.
  next.backend->Script("DeleteDocument", ScriptedOutcome::Succeed().Held());
  next.RunCheck();
  ASSERT_TRUE(CloudRun::Shown(next.check->retryPanel));
  next.check->Retry();
  next.check->Retry();
  next.backend->ReleaseHeld();
  next.Frames();
  EXPECT_EQ(count(next, "DeleteDocument"), 2) << "the failed one and one retry";
  EXPECT_TRUE(next.system->sw_online_CloudCheck);
}

// Every point at which a transfer can be cut short (the process killed, or the
// storage failing) recovers, once the device is started again, to exactly one
// playable save: the device that starts plays it, the copy is gone, and the other
// device cannot play it.
struct TwoDevices {
  std::shared_ptr<storage::MemoryPreferences> a = Memory();  // the one that uploads
  std::shared_ptr<storage::MemoryPreferences> b = Memory();  // the one that restores
  // The documents as the last run left them, handed on to the next run.
  testing_support::Documents cloud;
};

void UploadCompletely(TwoDevices& d) {
  CloudRun run(d.a, "player-1");
  Played(run);
  ASSERT_TRUE(run.cloud->DataSave());
  run.Frames(3);
  ASSERT_TRUE(CloudRun::Shown(run.cloud->saveCompletedPanel));
  d.cloud = run.backend->documents;
}

// Device a fails its storage once the copy is written and before the clear.
void UploadWithStorageFault(TwoDevices& d, void (storage::MemoryPreferences::*fail)(std::string),
                            bool deleteFails) {
  CloudRun run(d.a, "player-1");
  StartUpload(run);
  if (deleteFails) run.backend->Script("DeleteDocument", ScriptedOutcome::Fault());
  ((*d.a).*fail)("disk full");
  run.backend->ReleaseHeld();
  run.Frames(5);
  ((*d.a).*fail)("");
  d.cloud = run.backend->documents;
}

// Device b starts with the copy waiting, the restore cut short by `cut`.
void RestoreCutShort(TwoDevices& d, const std::function<void(CloudRun&)>& cut) {
  UploadCompletely(d);
  CloudRun run(d.b, "player-1", d.cloud);
  // The cut only brings the run to the chosen point; the run ending with this function is what
  // stands for the kill.
  cut(run);
  d.cloud = run.backend->documents;
}

TEST(CloudInterruptionTest, EveryPointRecoversToExactlyOnePlayableSave) {
  struct Row {
    const char* where;
    std::function<void(TwoDevices&)> cut;
    bool restartB;  // the device started again is b (else a)
  } rows[] = {
      {"killed before the copy is written",
       [](TwoDevices& d) {
         // The write is still held when the documents are taken, so the cloud has no copy and
         // device a keeps its marked save.
         CloudRun run(d.a, "player-1");
         StartUpload(run);
         d.cloud = run.backend->documents;
       },
       false},
      {"killed after the copy is written, before its answer is handled",
       [](TwoDevices& d) { d.cloud = KilledAfterTheCopy(d.a); }, false},
      {"the clear fails: undone",
       [](TwoDevices& d) {
         UploadWithStorageFault(d, &storage::MemoryPreferences::FailDeletes, false);
       },
       false},
      {"the clear fails and the copy's delete too",
       [](TwoDevices& d) {
         UploadWithStorageFault(d, &storage::MemoryPreferences::FailDeletes, true);
       },
       false},
      {"the clear takes the save and fails to finish",
       [](TwoDevices& d) {
         UploadWithStorageFault(d, &storage::MemoryPreferences::FailFlushes, false);
       },
       false},
      {"killed after the clear, started again on the same device",
       [](TwoDevices& d) { UploadCompletely(d); }, false},
      {"killed after the clear, the other device takes it",
       [](TwoDevices& d) { UploadCompletely(d); }, true},
      {"killed during the restore, before it is stored",
       [](TwoDevices& d) {
         RestoreCutShort(d, [](CloudRun& run) {
           // The first answer serves the check's read and the second holds the download, so device
           // b has nothing stored when the run ends.
           run.backend->Script("GetDocument", ScriptedOutcome::Succeed());
           run.backend->Script("GetDocument", ScriptedOutcome::Succeed().Held());
           run.RunCheck();
         });
       },
       true},
      {"killed during the restore, after it is stored, before the delete",
       [](TwoDevices& d) {
         RestoreCutShort(d, [](CloudRun& run) {
           run.backend->Script("DeleteDocument", ScriptedOutcome::Succeed().Held());
           run.RunCheck();
           ASSERT_TRUE(run.prefs->HasKey("data"));
         });
       },
       true},
      {"the restore cannot be stored",
       [&](TwoDevices& d) {
         RestoreCutShort(d, [&](CloudRun& run) {
           // Refuses the restore's write during this run only, so the copy stays and the next
           // start can restore it.
           d.b->FailSets("disk full");
           run.RunCheck();
           d.b->FailSets("");
           ASSERT_TRUE(CloudRun::Shown(run.cloud->loadFaultedPanel));
         });
       },
       true},
      {"the stored restore does not load",
       [&](TwoDevices& d) {
         RestoreCutShort(d, [&](CloudRun& run) {
           run.backend->Script("GetDocument", ScriptedOutcome::Succeed());
           run.backend->Script("GetDocument", ScriptedOutcome::Succeed().Held());
           run.RunCheck(3);
           d.b->FailReads("damaged pages");
           run.backend->ReleaseHeld();
           run.Frames(3);
           d.b->FailReads("");
           ASSERT_TRUE(CloudRun::Shown(run.cloud->loadFaultedPanel));
         });
       },
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.where);
    TwoDevices d;
    row.cut(d);
    auto started = row.restartB ? d.b : d.a;
    auto other = row.restartB ? d.a : d.b;
    testing_support::Documents after;
    {
      CloudRun next(started, "player-1", d.cloud);
      next.RunCheck();
      // Shown only where the started device restored from the copy, as when device a was cleared
      // by a finished upload. Where the local save was still there, the chain goes on by itself.
      if (CloudRun::Shown(next.cloud->loadCompletedPanel)) next.cloud->LoadComplete();
      EXPECT_TRUE(next.system->sw_online_CloudCheck) << "the started device goes on";
      EXPECT_EQ(next.db->coin, 3000000000) << "with the save";
      EXPECT_EQ(next.CloudCopy("player-1"), nullptr) << "and no copy is left";
      after = next.backend->documents;
    }
    // Runs after the first device has finished and sees the cloud it left. With no copy and no
    // save of its own it starts as a new player, so its coins are not 3000000000.
    CloudRun elsewhere(other, "player-1", after);
    elsewhere.RunCheck();
    EXPECT_NE(elsewhere.db->coin, 3000000000) << "the other device cannot play it";
  }
}

}  // namespace
