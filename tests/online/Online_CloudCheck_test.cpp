/*
 * Runs the start-up cloud check against a fake backend and a store of preferences, and checks
 * whether the chain goes on, stops at a panel or restores a copy. A case builds a CloudRun from a
 * store, an account id and the cloud's documents, may write a local save, and then calls RunCheck.
 * The decision rests on whether a copy waits, whether a local save exists and whose uid that save
 * bears. A save or copy that cannot be read decides nothing: the flag stays down and nothing is
 * seeded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/SaveCodec.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/storage/SqlitePreferences.h"
#include "tests/online/CloudFixture.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/LateGameState.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::CloudRun;
using testing_support::ScriptedOutcome;

std::shared_ptr<storage::MemoryPreferences> Memory() {
  return std::make_shared<storage::MemoryPreferences>();
}

// A stored save of the given account ("" for one from before account ids, none at
// all when `stored` is false).
void StoredSave(CloudRun& run, bool stored, const std::string& uid) {
  if (!stored) return;
  run.db->uid = uid;
  run.db->coin = 42;
  run.db->Save();
  // Only the store keeps the save now: with uid and coin wiped from the live data, a later 42 can
  // only come from loading it.
  run.db->uid.clear();
  run.db->coin = 0;
}

TEST(OnlineCloudCheckTest, TheFiveRowsOfTheDecision) {
  struct Case {
    const char* what;
    bool copy;
    bool stored;
    const char* saveUid;
    bool passes;
    const char* panelText;  // "" for no stop panel
    bool restores;
  } cases[] = {
      {"new player", false, false, "", true, "", false},
      {"the owner", false, true, "player-1", true, "", false},
      {"another account", false, true, "player-2", false, "Cloud/cloud_Check_0", false},
      {"a waiting copy, no local save", true, false, "", false, "", true},
      {"a waiting copy beside a local save", true, true, "player-1", false, "Cloud/cloud_Check_1",
       false},
  };
  for (const auto& c : cases) {
    testing_support::Documents cloud;
    // The copy holds 7 coins and the local save 42, so the coin count tells which of the two ended
    // up loaded.
    if (c.copy) cloud[{"cloud", "player-1"}] = {{"coin", 7}, {"uid", "player-1"}};
    CloudRun run(Memory(), "player-1", cloud);
    StoredSave(run, c.stored, c.saveUid);
    run.RunCheck();
    EXPECT_EQ(run.system->sw_online_CloudCheck, c.passes) << c.what;
    // Built as a std::string so that the text is compared and not the pointers.
    EXPECT_EQ(CloudRun::Shown(run.check->uidPanel), std::string(c.panelText) != "") << c.what;
    if (*c.panelText) {
      EXPECT_EQ(run.check->uidPanelText->text, c.panelText) << c.what;
    }
    EXPECT_EQ(CloudRun::Shown(run.cloud->loadCompletedPanel), c.restores) << c.what;
    if (c.restores) {
      EXPECT_EQ(run.db->coin, 7) << c.what;
    }
    if (c.stored && c.passes) {
      EXPECT_EQ(run.db->coin, 42) << "loaded: " << c.what;
    }
  }
}

TEST(OnlineCloudCheckTest, ANewPlayerGetsTheAccountAndTheTwoFirstRecords) {
  CloudRun run(Memory(), "player-1");
  run.RunCheck();
  EXPECT_EQ(run.db->uid, "player-1");
  ASSERT_EQ(run.db->achieve.size(), 1u);
  EXPECT_EQ(run.db->achieve[0], tables::AchievementList(101, 0, 1));
  ASSERT_EQ(run.db->purchase.size(), 1u);
  EXPECT_EQ(run.db->purchase[0].id, 500);
  EXPECT_TRUE(run.prefs->HasKey("data")) << "saved";
}

TEST(OnlineCloudCheckTest, ANewPlayersFirstSaveThatFailsIsRetriedBeforeTheChainGoesOn) {
  auto prefs = Memory();
  CloudRun run(prefs, "player-1");
  // Writes fail from here until FailWrites is given an empty message. The check has to keep
  // waiting meanwhile, and more frames alone must not let it pass.
  prefs->FailWrites("disk full");
  run.RunCheck();
  EXPECT_FALSE(run.system->sw_online_CloudCheck) << "not while the new save is not kept";
  EXPECT_EQ(run.db->saveError, "disk full");
  run.Frames();
  EXPECT_FALSE(run.system->sw_online_CloudCheck);
  prefs->FailWrites("");
  run.db->Save();  // the notice's retry
  run.Frames(1);
  EXPECT_TRUE(run.system->sw_online_CloudCheck);
  // Decoded from the stored text rather than read from the live data, so it shows that the seeded
  // account id reached the store.
  EXPECT_EQ(core::DecodeSave(prefs->GetString("data"), *testing_support::TestSaveCipher()).uid,
            "player-1");
}

TEST(OnlineCloudCheckTest, SeedingASaveThatHasTheRowsAddsNone) {
  CloudRun run(Memory(), "player-1");
  // Rows 101 and 500 carry the ids a new player is given. Seeding must find them by id: 101 stays
  // at 4 and 9 instead of going back to 0 and 1, and no second 500 appears.
  run.db->achieve = {{101, 4, 9}, {102, 0, 1}};
  run.db->purchase = {tables::PurchaseList(500), tables::PurchaseList(300)};
  run.db->Save();  // a save from before account ids
  // Cleared in memory so that the rows checked below come from the stored save.
  run.db->achieve.clear();
  run.db->purchase.clear();
  run.RunCheck();
  EXPECT_TRUE(run.system->sw_online_CloudCheck);
  EXPECT_EQ(run.db->uid, "player-1");
  ASSERT_EQ(run.db->achieve.size(), 2u);
  EXPECT_EQ(run.db->achieve[0], tables::AchievementList(101, 4, 9)) << "kept as it was";
  EXPECT_EQ(run.db->purchase.size(), 2u);
}

TEST(OnlineCloudCheckTest, ASaveThatCannotBeReadStopsWithItsPanelAndIsKept) {
  CloudRun run(Memory(), "player-1");
  run.prefs->SetString("data", "not a save");
  run.RunCheck();
  EXPECT_TRUE(run.db->errorsw);
  EXPECT_TRUE(CloudRun::Shown(run.check->loadErrorPanel));
  EXPECT_FALSE(run.system->sw_online_CloudCheck);
  EXPECT_EQ(run.prefs->GetString("data"), "not a save") << "untouched";
  EXPECT_EQ(run.db->uid, "") << "no seeding";
  run.check->Quit();
  EXPECT_TRUE(run.device->quitRequested());
}

// A late-game save the store cannot give back is not a new player: the check stops
// with its panel, seeds nothing and leaves the file as it is.
TEST(OnlineCloudCheckTest, AStoredSaveThatCannotBeReadIsNeverSeededOrWrittenOver) {
  for (const auto& c : testing_support::SpoiledSaves()) {
    testing_support::TempDir dir;
    const auto file = dir / "preferences.sqlite3";
    {
      // The first run and its store end with this block, so the file is closed before it is
      // spoiled and its bytes are taken.
      CloudRun played(storage::SqlitePreferences::Open(file), "player-1");
      testing_support::FillLateGame(*played.db, *played.items, 1);
      played.db->uid = "player-1";
      played.db->Save();
    }
    c.spoil(file);
    const std::string before = testing_support::FileBytes(file);
    {
      CloudRun run(storage::SqlitePreferences::Open(file), "player-1");
      run.RunCheck();
      EXPECT_TRUE(CloudRun::Shown(run.check->loadErrorPanel)) << c.name;
      EXPECT_FALSE(run.system->sw_online_CloudCheck) << c.name;
      EXPECT_EQ(run.db->uid, "") << c.name << ": no seeding";
    }
    // Compared after the second run has closed the file, so a write made while closing would count
    // too. EXPECT_TRUE keeps the file's bytes out of the failure message, where EXPECT_EQ would
    // print them.
    EXPECT_TRUE(testing_support::FileBytes(file) == before) << c.name << ": the file is untouched";
  }
}

TEST(OnlineCloudCheckTest, AFaultedOrCancelledReadOffersToTryAgain) {
  for (auto outcome : {ScriptedOutcome::Fault(), ScriptedOutcome::Cancel()}) {
    CloudRun run(Memory(), "player-1");
    // Only the first read is scripted; the retry gets the normal answer, finds no copy and no
    // local save, and so goes on as for a new player.
    run.backend->Script("GetDocument", outcome);
    run.RunCheck();
    EXPECT_TRUE(CloudRun::Shown(run.check->retryPanel));
    EXPECT_FALSE(run.system->sw_online_CloudCheck);
    EXPECT_FALSE(run.prefs->HasKey("data")) << "nothing decided yet";
    run.check->Retry();
    run.Frames();
    EXPECT_FALSE(CloudRun::Shown(run.check->retryPanel));
    EXPECT_TRUE(run.system->sw_online_CloudCheck);
  }
}

TEST(OnlineCloudCheckTest, TheDevelopmentRowsAndTheTestBuild) {
  struct Case {
    const char* what;
    bool developmentRun, cloudTest, apkMode;
    bool stored;
    bool passes;
    const char* panelText;
  } cases[] = {
      {"development run: the local save decides", true, false, false, true, true, ""},
      {"cloud test: as if a copy waited", true, true, false, true, false, "Cloud/cloud_Check_1"},
      {"cloud test outside a development run", false, true, true, true, true, ""},
      {"test build: no read", false, false, true, true, true, ""},
  };
  for (const auto& c : cases) {
    // A copy that only a read would find.
    CloudRun run(Memory(), "player-1", {{{"cloud", "player-1"}, {{"coin", 7}}}});
    run.check->developmentRun = c.developmentRun;
    run.check->cloud_Test = c.cloudTest;
    run.system->apk_Mode = c.apkMode;
    StoredSave(run, c.stored, "player-1");
    run.RunCheck();
    // The waiting copy must go unread in these rows. Found beside the stored save, it would stop
    // the check as in the first table; only the cloud test in a development run stops, and it does
    // so without a read.
    EXPECT_TRUE(run.backend->calls().empty()) << c.what;
    EXPECT_EQ(run.system->sw_online_CloudCheck, c.passes) << c.what;
    EXPECT_EQ(CloudRun::Shown(run.check->uidPanel), std::string(c.panelText) != "") << c.what;
  }
}

}  // namespace
