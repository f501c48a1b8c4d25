// The art generator: the same content gives the same bytes as the build's own run,
// and a run replaces what an earlier one left.
#include "tools/art_synth/Generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tables/Content.h"
#include "tables/GameContent.h"
#include "tests/support/TempDir.h"

// Fontconfig, under cairo's text, keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

namespace {

namespace fs = std::filesystem;

// Every file under a folder by its relative path, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(e.path(), folder).string()] = bytes.str();
  }
  return files;
}

TEST(ArtGenerator, TheSameContentGivesTheSameBytesAndLeftoversGo) {
  const fs::path built = tables::ArtFolder();
  ASSERT_FALSE(built.empty()) << "the build draws the art first";
  testing_support::TempDir out("quomb-art");
  fs::create_directories(out / "controllers");
  std::ofstream(out / "old_sheet_0.png") << "left by an earlier run";
  std::ofstream(out / "controllers" / "Monster_99999.json") << "{}";
  std::ofstream(out / "notes.txt") << "not the generator's";

  const auto summary = art_synth::Generate({tables::BuiltAssetPath(), out.path(), /*threads=*/4});
  EXPECT_GT(summary.frames, 1000);

  EXPECT_FALSE(fs::exists(out / "old_sheet_0.png"));
  EXPECT_FALSE(fs::exists(out / "controllers" / "Monster_99999.json"));
  EXPECT_TRUE(fs::exists(out / "notes.txt")) << "only what a run writes is replaced";
  fs::remove(out / "notes.txt");

  const auto mine = Files(out.path()), theirs = Files(built);
  ASSERT_EQ(mine.size(), theirs.size());
  for (const auto& [file, bytes] : mine) {
    auto it = theirs.find(file);
    ASSERT_NE(it, theirs.end()) << file << " is not in the build's art";
    EXPECT_TRUE(it->second == bytes) << file << " differs from the build's";
  }
}

TEST(ArtGenerator, AMissingContentAssetIsAnErrorAndWritesNothing) {
  testing_support::TempDir out("quomb-art");
  EXPECT_ANY_THROW(art_synth::Generate({out / "none.db", out / "art", 1}));
  EXPECT_FALSE(fs::exists(out / "art"));
}

}  // namespace
