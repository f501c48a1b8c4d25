// The start-up checks in the program's own process: the data folder's storage with its
// log file, and the lock that keeps a second run out.
#include "app/StartupChecks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameRuntime.h"
#include "app/StartupFailure.h"
#include "core/GameConfig.h"
#include "core/save/Database.h"
#include "platform/engine/Config.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/logging/Log.h"
#include "platform/services/Device.h"
#include "platform/storage/MemoryPreferences.h"
#include "tests/support/TempDir.h"

namespace {

// Opens the game's storage on a temporary data folder and reads the log file back as text to see
// what was written there. The fixture points the dataFolder setting at that folder, and
// OpenStorage then sets up the log that both tests look into. Logging is shared by the whole
// process, so each test has to close the file when it ends.
std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StartupChecksTest : public ::testing::Test {
 protected:
  testing_support::TempDir home;
  engine::Config config{core::GameConfigKeys()};

  void SetUp() override { config.Set("dataFolder", (home / "data").string()); }
  // Runs before the fixture's members are destroyed, so the log file is closed before home removes
  // the folder it lies in.
  void TearDown() override { logging::CloseFile(); }
};

TEST_F(StartupChecksTest, AFailedSaveIsWrittenToTheLogFileOfTheDataFolder) {
  app::GameStorage storage = app::OpenStorage(config);
  EXPECT_EQ(storage.dataFolder, home / "data");
  // The disk fills up under the preferences.
  auto full = std::make_shared<storage::MemoryPreferences>();
  full->FailWrites("disk full");
  // Replaced after OpenStorage, so only the preferences fail and the log can still be written.
  storage.preferences = full;
  engine::World world;
  app::GameRuntime game = app::StartGame(world, config, storage, app::LoadContent(false),
                                         /*sound=*/false, services::Device::Null(), false);
  auto* db = game.root->GetComponent<core::Database>();
  // Two failing saves with the same cause; the search from at + 1 below must find no second line.
  db->Save();
  db->Save();
  EXPECT_EQ(db->saveError, "disk full");

  const std::string log = Text(app::LogFile(storage.dataFolder));
  const std::string line = "error [save] the save was not written: disk full";
  size_t at = log.find(line);
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "the same cause is said once";
}

TEST_F(StartupChecksTest, ASecondRunOnTheSameDataFolderIsRefusedAndTheFirstKeepsItsLog) {
  app::GameStorage first = app::OpenStorage(config);
  logging::Warn("test", "written by the first run");
  try {
    // Must throw while first is still alive, since first holds the folder.
    app::OpenStorage(config);
    FAIL() << "a second run took the data folder";
  } catch (const app::StartupFailure& f) {
    EXPECT_NE(std::string(f.what()).find("already running"), std::string::npos) << f.what();
  }
  // Written after the refusal, so finding it in the file shows that the second attempt neither
  // closed nor redirected the first run's log.
  logging::Warn("test", "still the first run's");
  EXPECT_NE(Text(app::LogFile(first.dataFolder)).find("still the first run's"), std::string::npos);
}

}  // namespace
