/*
 * Checks how the folders for saved data and user settings are chosen from the environment, and how
 * the data folder is made on disk. The first two tests set variables through ScopedEnv and compare
 * the resulting paths, while the last one works on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::ScopedEnv;

TEST(DataFolderTest, ResolvesOverrideThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    // The block ends this setting before the next one gives the same variable another value.
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    // An explicit folder is returned as given; the game's own folder name is added only to a base
    // taken from the environment.
    EXPECT_EQ(storage::DataFolder::Resolve("/tmp/mine"), "/tmp/mine");
    EXPECT_EQ(storage::DataFolder::Resolve(), "/data/xdg/quomb-rpg");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
    EXPECT_EQ(storage::DataFolder::Resolve(), "/home/player/.local/share/quomb-rpg")
        << "a relative XDG_DATA_HOME is ignored";
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(storage::DataFolder::Resolve(), "/home/player/.local/share/quomb-rpg");
}

// The same order as for the data folder, but with no explicit override and with .config as the
// folder under HOME.
TEST(DataFolderTest, TheUsersConfigFolderIsXdgThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/config/xdg");
    EXPECT_EQ(storage::DataFolder::UserConfigFolder(), "/config/xdg/quomb-rpg");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(storage::DataFolder::UserConfigFolder(), "/home/player/.config/quomb-rpg")
        << "a relative XDG_CONFIG_HOME is ignored";
  }
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(storage::DataFolder::UserConfigFolder(), "/home/player/.config/quomb-rpg");
}

TEST(DataFolderTest, EnsureCreatesAnOwnerOnlyFolderOnce) {
  testing_support::TempDir temp;
  // None of the three levels exists yet, so Ensure has to create the parents too.
  auto folder = temp / "a/b/quomb-rpg";
  storage::DataFolder::Ensure(folder);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask drops the file type bits from st_mode and leaves the permissions to compare.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_NO_THROW(storage::DataFolder::Ensure(folder)) << "an existing folder is fine";
  EXPECT_EQ(storage::DataFolder::PreferencesFile(folder), folder / "preferences.sqlite3");

  auto file = temp / "plain-file";
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fclose(f);
  }
  // A plain file already has the name, so no folder can be made there and the caller gets an
  // exception.
  EXPECT_THROW(storage::DataFolder::Ensure(file), storage::StorageError);
}

}  // namespace
