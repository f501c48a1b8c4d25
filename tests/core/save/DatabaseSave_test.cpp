/*
 * Checks how core::Database writes its state to the preferences and gets it back, with the stored
 * text under the key "data" and an older file as the second source. A test usually fills or spoils
 * a store, opens a SaveRig on it, calls Load or Save and then reads the state, the store and the
 * file. Rigs that share one preferences object stand for successive runs of the game, since
 * nothing else passes between them. Failures are checked as closely as successes: a failed load or
 * save must leave what was there before.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/save/SaveCodec.h"
#include "platform/storage/SqlitePreferences.h"
#include "tables/Consts.h"
#include "tables/saved/SaveJson.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/LateGameState.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::SaveRig;
using testing_support::TempDir;

std::filesystem::path LegacyPath(const TempDir& folder) {
  // Joined as text, which adds no separator. The path operator / would drop the folder if the
  // constant began with a slash.
  return folder.path().string() + tables::Consts::path;
}

// Encodes a record as a save would, with the test cipher, so that a test can place it in the
// preferences or in the legacy file.
std::string Stored(const tables::SaveData& record) {
  return core::EncodeSave(record, *testing_support::TestSaveCipher());
}

// The coin is a marker: its value after a load tells which source was read.
tables::SaveData RecordWithCoin(int64_t coin) {
  tables::SaveData d;
  d.coin = coin;
  return d;
}

void Populate(SaveRig& rig) {
  core::Database& db = *rig.db;
  db.Cash_Plus(1500);
  db.Coin_Plus(123456);
  db.mileage = 7;
  db.soul = -2;
  db.slotExpand = 3;
  db.quest.emplace_back(101, 0, 4);
  db.playtime = 61;
  db.playtimeClear[5] = 1;
  db.achieve.emplace_back(101, 0, 1);
  db.purchase.emplace_back(500);
  db.limit_Time[9] = "12/30/2026 10:00:00";
  db.ad_Time[1] = "12/30/2026 11:00:00";
  db.card.emplace_back(3, 9);
  db.loginTime_Day = "12/30/2026 00:00:00";
  db.uid = "account";
  db.rankInfo_Combat.emplace_back("12/30/2026 09:00:00", "Rival", 40, 1, 500, 2, 5);
  db.rankCheck = 1;
  db.slotSelect = true;
  db.slotNum = 1;
  // The slot is chosen first and edited afterwards, so that the experience, skill and story below
  // land in the character that Save writes.
  db.Load_Slot();
  db.slot->exp = 77;
  db.slot->skill.emplace_back(2, 3);
  db.slot->story_Main.emplace_back(1, 4, 1);
  auto sword = rig.items->EquipmentAdd(1011000);
  sword->option = {{1, 5}, {2, 6}, {3, 7}};
  // 450 pieces do not fit one row: the load test finds three rows in all with 50 in the last, so
  // the first two hold 400 between them.
  rig.items->EtcAdd(3010000, 450);
  db.Save();
}

TEST(DatabaseSaveTest, SaveThenLoadIntoAFreshStateGivesTheSameRecord) {
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  SaveRig first(prefs);
  Populate(first);
  // Comparing the JSON of the whole record also covers the members that have no check of their own
  // below.
  std::string written = tables::WriteSaveJson(first.db->saveData);

  SaveRig second(prefs);
  second.db->Load();
  ASSERT_FALSE(second.db->errorsw) << second.db->loadError;
  EXPECT_EQ(tables::WriteSaveJson(second.db->saveData), written);
  const core::Database& db = *second.db;
  EXPECT_EQ(db.cash, 1500);
  EXPECT_EQ(db.coin, 123456);
  EXPECT_EQ(db.soul, -2);
  EXPECT_EQ(db.quest, std::vector<tables::QuestList>{tables::QuestList(101, 0, 4)});
  EXPECT_EQ(db.limit_Time[9], "12/30/2026 10:00:00");
  EXPECT_EQ(db.ad_Time[1], "12/30/2026 11:00:00");
  ASSERT_EQ(db.slots.size(), 1u);
  EXPECT_EQ(db.slots[0]->exp, 77);
  EXPECT_EQ(db.slots[0]->equipInfo.size(), 10u);
  EXPECT_EQ(db.rankInfo_Combat[0].names, "Rival");
  EXPECT_FALSE(db.slotSelect) << "the chosen slot is not part of the save";

  const auto& items = *second.items;
  ASSERT_EQ(items.equipmentInfo.size(), 1u);
  EXPECT_EQ(items.equipmentInfo[0]->option.size(), 3u);
  // The elements are pointers, so equality here means that both lists hold the same objects and
  // not equal copies.
  EXPECT_EQ(items.equipmentInfo, db.saveData.equipmentInfo) << "the store holds the record's items";
  ASSERT_EQ(items.etcInfo.size(), 3u);
  EXPECT_EQ(items.etcInfo[2]->quantity, 50);
  EXPECT_NE(items.equipmentInfo[0]->itemDB, nullptr) << "rows are linked again after a load";
  EXPECT_NE(db.slots[0]->equipInfo[0]->itemDB, nullptr) << "worn items too";
}

// "data" wins whenever it is there, and the legacy file is read just when it is missing. A load
// leaves the file alone; a save stores the state under "data" and then removes the file, so the
// second rig must get the same coin from the preferences alone.
TEST(DatabaseSaveTest, DataAndLegacyFileTable) {
  struct Case {
    const char* name;
    bool data;
    bool legacy;
    int64_t loadedCoin;  // data holds 1, the legacy file 2
  };
  const std::vector<Case> cases = {
      {"neither", false, false, 0},
      {"data only", true, false, 1},
      {"legacy only", false, true, 2},
      {"both", true, true, 1},
  };
  for (const auto& c : cases) {
    TempDir folder;
    auto prefs = std::make_shared<storage::MemoryPreferences>();
    if (c.data) prefs->SetString("data", Stored(RecordWithCoin(1)));
    if (c.legacy) std::ofstream(LegacyPath(folder)) << Stored(RecordWithCoin(2));
    SaveRig rig(prefs, folder.path());
    rig.db->Load();
    EXPECT_FALSE(rig.db->errorsw) << c.name;
    EXPECT_EQ(rig.db->coin, c.loadedCoin) << c.name;
    EXPECT_EQ(std::filesystem::exists(LegacyPath(folder)), c.legacy) << c.name << ": loads keep it";

    rig.db->Save();
    EXPECT_FALSE(std::filesystem::exists(LegacyPath(folder))) << c.name << ": a save deletes it";
    SaveRig again(prefs, folder.path());
    again.db->Load();
    EXPECT_EQ(again.db->coin, c.loadedCoin) << c.name << ": \"data\" now holds what was loaded";
  }
}

TEST(DatabaseSaveTest, FreshDataFolderIsANewPlayer) {
  TempDir folder;
  auto prefs = std::shared_ptr<storage::Preferences>(
      storage::SqlitePreferences::Open(folder / "preferences.sqlite3"));
  SaveRig rig(prefs, folder.path());
  rig.db->Load();
  EXPECT_FALSE(rig.db->errorsw);
  EXPECT_TRUE(rig.db->slots.empty());
  EXPECT_EQ(rig.db->cash, 0);
  EXPECT_TRUE(rig.items->equipmentInfo.empty());
  // A store with nothing in it is no error: the state must equal a default record.
  EXPECT_EQ(tables::WriteSaveJson(rig.db->saveData), tables::WriteSaveJson(tables::SaveData{}));
}

TEST(DatabaseSaveTest, CorruptDataFailsAndChangesNothing) {
  auto cipher = testing_support::TestSaveCipher();
  // The rows fail at different stages, from decoding through parsing to the ranges of numbers.
  // 2147483648 is one above the int32 maximum, and 18446744073709551615 is the uint64 maximum, far
  // above int64. The last row has a good coin and a good slot before its bad rankCheck, so copying
  // members while parsing would leave 9 coins and a character behind.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not Base64", "this is not base64"},
      {"bad padding", cipher->Encrypt("0123456789abcdef").substr(0, 22) + "=="},
      {"not a record", cipher->Encrypt("[1,2,3]")},
      {"not JSON", cipher->Encrypt("{\"coin\":")},
      {"not UTF-8", cipher->Encrypt("{\"uid\":\"\xFF\"}")},
      {"number outside int32", cipher->Encrypt(R"({"coin":5,"playtime":2147483648})")},
      {"number outside int64", cipher->Encrypt(R"({"coin":18446744073709551615})")},
      {"late bad member", cipher->Encrypt(R"({"coin":9,"slots":[{"lv":5}],"rankCheck":"x"})")},
  };
  for (const auto& [name, bad] : cases) {
    TempDir folder;
    auto prefs = std::make_shared<storage::MemoryPreferences>();
    prefs->SetString("data", Stored(RecordWithCoin(40)));
    // The file holds 50 while "data" holds 40, so a fall back to it after the failure would show
    // in the coin.
    std::ofstream(LegacyPath(folder)) << Stored(RecordWithCoin(50));
    SaveRig rig(prefs, folder.path());
    rig.db->Load();
    ASSERT_EQ(rig.db->coin, 40);
    // An item that is in memory but not in the store: it would be lost if the failed load reset
    // the state or read the old save again.
    rig.items->EtcAdd(3010000, 5);
    std::string before = tables::WriteSaveJson(rig.db->saveData);

    prefs->SetString("data", bad);
    rig.db->Load();
    EXPECT_TRUE(rig.db->errorsw) << name;
    EXPECT_FALSE(rig.db->loadError.empty()) << name;
    EXPECT_EQ(rig.db->coin, 40) << name;
    EXPECT_TRUE(rig.db->slots.empty()) << name << ": nothing of the failed record was copied";
    EXPECT_EQ(rig.items->etcInfo.size(), 1u) << name;
    EXPECT_EQ(tables::WriteSaveJson(rig.db->saveData), before) << name;
    EXPECT_EQ(prefs->GetString("data"), bad) << name << ": the stored save is left as it is";
    EXPECT_TRUE(std::filesystem::exists(LegacyPath(folder))) << name;
  }
}

TEST(DatabaseSaveTest, UnreadableLegacyFileFails) {
  TempDir folder;
  std::ofstream(LegacyPath(folder)) << "garbage";
  SaveRig rig(std::make_shared<storage::MemoryPreferences>(), folder.path());
  rig.db->Load();
  EXPECT_TRUE(rig.db->errorsw);
  // The message has to name the legacy file as the source, and the file must stay, as it may be
  // the sole copy.
  EXPECT_NE(rig.db->loadError.find("legacy"), std::string::npos) << rig.db->loadError;
  EXPECT_TRUE(std::filesystem::exists(LegacyPath(folder)));
}

// Stored arrays of another length are fitted, not refused: four clear flags are filled up with
// zeros to six, three ad counts are cut to two, and a skillButton of eight gains a ninth entry of
// 0.
TEST(DatabaseSaveTest, LoadBringsArraysToTheirLengths) {
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  prefs->SetString("data", testing_support::TestSaveCipher()->Encrypt(
                               R"({"playtimeClear":[1,1,1,1],"ad_Count":[1,2,3],)"
                               R"("slots":[{"id":0,"skillButton":[1,2,3,4,5,6,7,8]}]})"));
  SaveRig rig(prefs);
  rig.db->Load();
  ASSERT_FALSE(rig.db->errorsw) << rig.db->loadError;
  EXPECT_EQ(rig.db->playtimeClear, (std::array<int32_t, 6>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(rig.db->ad_Count, (std::array<int32_t, 2>{1, 2}));
  EXPECT_EQ(rig.db->slots[0]->skillButton[8], 0);
}

// The rows make up the full table of the two switches: dontSave blocks a save unless apkMode is on
// as well, so the one row that leaves the store alone is true, false.
TEST(DatabaseSaveTest, CloudLockAndTheTestBuildSwitch) {
  struct Case {
    bool dontSave;
    bool apkMode;
    bool writes;
  };
  for (const auto& c : std::vector<Case>{
           {false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}}) {
    SaveRig rig;
    rig.db->dontSave = [&] { return c.dontSave; };
    rig.db->apkMode = [&] { return c.apkMode; };
    // A text that no save produces, so any write at all shows as a difference.
    rig.prefs().SetString("data", "unchanged");
    rig.db->coin = 5;
    rig.db->Save();
    EXPECT_EQ(rig.prefs().GetString("data") != "unchanged", c.writes)
        << "dontSave " << c.dontSave << ", apk_Mode " << c.apkMode;
  }
}

TEST(DatabaseSaveTest, SaveBeforeASlotIsChosenWritesTheCharactersAsLoaded) {
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  tables::SaveData record;
  record.slots.push_back(std::make_shared<tables::SlotList>(tables::SlotList::Blank()));
  record.slots[0]->id = 3;
  record.slots[0]->lv = 44;
  prefs->SetString("data", Stored(record));
  SaveRig rig(prefs);
  rig.db->Load();
  // slotSelect is still false here, so Save must not copy this record over a loaded character; the
  // second rig has to find level 44.
  rig.db->slot->lv = 99;  // the blank current record is not any character
  rig.db->Save();
  SaveRig again(prefs);
  again.db->Load();
  ASSERT_EQ(again.db->slots.size(), 1u);
  EXPECT_EQ(again.db->slots[0]->lv, 44);
}

TEST(DatabaseSaveTest, SaveAddsAMissingEntryForTheChosenSlot) {
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  SaveRig rig(prefs);
  rig.db->slotSelect = true;
  rig.db->slotNum = 4;
  rig.db->slot->id = 4;
  rig.db->slot->lv = 12;
  rig.db->Save();
  ASSERT_EQ(rig.db->slots.size(), 1u);
  // The list takes the current record itself, not a copy, so later changes to slot show in the
  // list too.
  EXPECT_EQ(rig.db->slots[0], rig.db->slot);
  SaveRig again(prefs);
  again.db->Load();
  ASSERT_EQ(again.db->slots.size(), 1u);
  EXPECT_EQ(again.db->slots[0]->lv, 12);

  // An entry that is another object (the list was replaced by a load) gets slot's values.
  again.db->slotSelect = true;
  again.db->slotNum = 4;
  // After the load, the list's entry and slot are two objects with the same id 4. Save has to
  // write level 13 into the existing entry; adding a second one would double the character.
  again.db->slot->id = 4;
  again.db->slot->lv = 13;
  again.db->Save();
  EXPECT_EQ(again.db->slots.size(), 1u);
  EXPECT_EQ(again.db->slots[0]->lv, 13);
}

TEST(DatabaseSaveTest, FailedWriteKeepsTheOldSaveAndTheLegacyFile) {
  TempDir folder;
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  std::ofstream(LegacyPath(folder)) << Stored(RecordWithCoin(2));
  SaveRig rig(prefs, folder.path());
  rig.db->Load();
  // From here writes fail. Save must find that out before it deletes the legacy file, because
  // "data" does not exist yet.
  prefs->FailWrites("disk full");
  rig.db->coin = 3;
  rig.db->Save();
  EXPECT_EQ(rig.db->saveError, "disk full");
  EXPECT_FALSE(prefs->HasKey("data"));
  EXPECT_TRUE(std::filesystem::exists(LegacyPath(folder))) << "the only copy survives";
  prefs->FailWrites("");
  rig.db->Save();
  EXPECT_TRUE(rig.db->saveError.empty());
  EXPECT_FALSE(std::filesystem::exists(LegacyPath(folder)));
  // The failed save is not flushed, so the count is 1 after two calls to Save.
  EXPECT_EQ(prefs->flushCount(), 1) << "every written save is flushed at once";
}

// A stored save that the store cannot give back (a value of another kind, damaged
// pages) is not "no save": it is a load that failed, the legacy file is not read in
// its place, and no later save writes over it.
TEST(DatabaseSaveTest, AStoredSaveThatCannotBeReadIsNeitherANewPlayerNorWrittenOver) {
  for (const auto& c : testing_support::SpoiledSaves()) {
    TempDir folder;
    const auto file = folder / "preferences.sqlite3";
    {
      // The rig lives in its own block so that the store is closed before the file's bytes are
      // spoiled.
      SaveRig played(storage::SqlitePreferences::Open(file));
      testing_support::FillLateGame(*played.db, *played.items, 1);
      played.db->Save();
      // More than 100000 bytes cannot fit one SQLite page, which holds at most 65536, so the value
      // is spread over several pages.
      ASSERT_GT(played.prefs().GetString("data").size(), 100000u) << c.name;
    }
    c.spoil(file);
    std::ofstream(LegacyPath(folder)) << Stored(RecordWithCoin(50));
    // Read after the spoiling, so the comparison at the end covers what the load and the refused
    // save did to the file.
    const std::string before = testing_support::FileBytes(file);
    {
      SaveRig rig(storage::SqlitePreferences::Open(file), folder.path());
      rig.db->Load();
      EXPECT_TRUE(rig.db->errorsw) << c.name;
      EXPECT_NE(rig.db->loadError.find("data"), std::string::npos) << c.name << rig.db->loadError;
      EXPECT_EQ(rig.db->coin, 0) << c.name << ": the legacy file is not read instead";
      // Making a character brings on a save; after the failed load it must be refused, or the
      // blank state would replace the player's stored save.
      rig.MakeCharacter(1);
      EXPECT_FALSE(rig.db->saveError.empty()) << c.name << ": the save is refused";
    }
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole databases.
    EXPECT_TRUE(testing_support::FileBytes(file) == before) << c.name << ": the file is untouched";
    EXPECT_TRUE(std::filesystem::exists(LegacyPath(folder))) << c.name;
  }
}

TEST(DatabaseSaveTest, AFailedSaveIsToldOnceLoggedAndTriedAgainByTheNextSave) {
  auto prefs = std::make_shared<storage::MemoryPreferences>();
  SaveRig rig(prefs);
  int told = 0;
  // Called when a run of failures begins: the first of the three tells, the next two stay silent,
  // and a save that works arms it again, which makes 2 at the end.
  rig.db->onSaveFailed = [&] { ++told; };
  rig.db->Save();
  prefs->FailWrites("disk full");
  ::testing::internal::CaptureStderr();
  for (int coin = 1; coin <= 3; ++coin) {
    rig.db->coin = coin;
    rig.db->Save();
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, 1) << "three failures in a row are told once";
  EXPECT_NE(log.find("disk full"), std::string::npos) << "the log has the cause: " << log;
  EXPECT_EQ(rig.db->saveError, "disk full");
  prefs->FailWrites("");
  // The state in memory still has coin 3 from the last failed attempt, so an ordinary Save is
  // enough to store it and clear saveError.
  rig.db->Save();
  EXPECT_TRUE(rig.db->saveError.empty());
  EXPECT_EQ(core::DecodeSave(prefs->GetString("data"), *testing_support::TestSaveCipher()).coin, 3);
  prefs->FailWrites("read-only file");
  rig.db->Save();
  EXPECT_EQ(told, 2) << "a failure after a save that worked is told again";
}

}  // namespace
