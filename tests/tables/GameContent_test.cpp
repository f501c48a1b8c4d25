// Where a test program, run from the build tree, finds the game's content: the source
// tree's files and what the build made from them.
#include "tables/GameContent.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tables/Content.h"

namespace {

TEST(GameContent, TheBuildTreeReadsTheSourceTreeThenWhatTheBuildMade) {
  const storage::ContentLocator& content = tables::GameContent();
  ASSERT_TRUE(content.found());
  ASSERT_EQ(content.roots().size(), 2u);
  EXPECT_TRUE(std::filesystem::is_regular_file(tables::TermsFile()));
  EXPECT_TRUE(std::filesystem::is_directory(tables::MapsFolder()));
  EXPECT_TRUE(std::filesystem::is_directory(tables::LegalFolder()));
  EXPECT_EQ(tables::BuiltAssetPath().parent_path(), content.roots().back());
}

TEST(GameContent, TheDefaultSoundFolderIsUnderContent) {
  EXPECT_EQ(tables::SoundFolders().front().filename(), "sound");
  EXPECT_EQ(tables::SoundFolders().front().parent_path().filename(), "content");
}

TEST(GameContent, TheBuildNamesItsSynthesisedFolder) {
  EXPECT_FALSE(tables::SoundFolders().back().empty());
  EXPECT_EQ(tables::SoundFolders().back().filename(), "sound");
}

}  // namespace
