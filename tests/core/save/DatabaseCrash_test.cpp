#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/storage/SqlitePreferences.h"
#include "tables/saved/SaveJson.h"
#include "tests/support/LateGameState.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::SaveRig;

std::shared_ptr<storage::Preferences> OpenStore(const std::filesystem::path& file) {
  return std::shared_ptr<storage::Preferences>(storage::SqlitePreferences::Open(file));
}

// The JSON that generation g writes.
std::string ExpectedJson(int generation) {
  SaveRig rig;
  testing_support::FillLateGame(*rig.db, *rig.items, generation);
  rig.db->Save();
  return tables::WriteSaveJson(rig.db->saveData);
}

// Tells the parent through `ready` once the first save is complete, so that the kill
// lands among saves rather than during the child's start.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int from, int ready) {
  SaveRig rig(OpenStore(file));
  for (int g = from;; ++g) {
    testing_support::FillLateGame(*rig.db, *rig.items, g);
    rig.db->Save();
    if (g == from) {
      char one = 1;
      (void)!::write(ready, &one, 1);
      ::close(ready);
    }
  }
}

// A child saves in a loop and is killed with SIGKILL at a random moment, 100 times;
// every load afterwards succeeds and gives one whole record, the last one seen or newer.
TEST(DatabaseCrashTest, KilledSavesLeaveThePreviousOrTheNewRecord) {
  testing_support::TempDir folder;
  auto file = folder / "preferences.sqlite3";
  std::mt19937 rng(1230);
  int seen = 0;
  for (int round = 0; round < 100; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      SaveForever(file, seen + 1, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1) << "the child never saved";
    ::close(pipeEnds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    SaveRig rig(OpenStore(file));
    rig.db->Load();
    ASSERT_FALSE(rig.db->errorsw) << "round " << round << ": " << rig.db->loadError;
    if (!rig.prefs().HasKey("data")) {
      ASSERT_EQ(seen, 0) << "a stored save never disappears";
      continue;
    }
    std::string loaded = tables::WriteSaveJson(rig.db->saveData);
    int generation = 999999999 - static_cast<int>(rig.db->coin);
    ASSERT_GE(generation, seen) << "round " << round;
    ASSERT_EQ(loaded, ExpectedJson(generation)) << "round " << round;
    seen = generation;
  }
  EXPECT_GT(seen, 0) << "no save was ever completed";
}

}  // namespace
