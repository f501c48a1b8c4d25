/*
 * Checks how a ClipLibrary searches a main folder and a list of fallback folders: the fixture
 * writes one-byte files into both, and the test resolves names and reads what was reported.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/ClipLibrary.h"
#include "tests/support/TempDir.h"

namespace audio {
namespace {

namespace fs = std::filesystem;

class ClipFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Touch(base / "recorded/SFX/ok.ogg");
    Touch(base / "built/SFX/ok.wav");
    Touch(base / "built/SFX/jump.wav");
  }
  static void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }

  testing_support::TempDir folder{"quomb-sound-fallback"};
  // Must come after folder, since members are built in declaration order.
  fs::path base = folder.path();
  std::vector<std::string> reports;
};

TEST_F(ClipFallbackTest, RecordedClipsWinAndBuiltOnesFillTheGaps) {
  // The empty fallback path must be passed over without a match or a report of its own.
  ClipLibrary clips(base / "recorded", [this](const std::string& l) { reports.push_back(l); },
                    {fs::path(), base / "built"});
  EXPECT_EQ(clips.Resolve("SFX/ok"), base / "recorded/SFX/ok.ogg");
  EXPECT_EQ(clips.Resolve("SFX/jump"), base / "built/SFX/jump.wav");
  EXPECT_FALSE(clips.Resolve("SFX/dash"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("SFX/dash"), std::string::npos);
}

}  // namespace
}  // namespace audio
