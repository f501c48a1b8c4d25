/*
 * Tests the lookup of sound files by clip name and the choice of audio output. The fixture fills a
 * temporary folder, builds a library over it and collects its messages in reports, so the tests
 * can check both the path returned and how often a fault is told. The OpenAudio tests pass a
 * report callback of their own and look at the type of the output that comes back.
 */
#include "platform/audio/ClipLibrary.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/NullAudio.h"
#include "platform/audio/OpenAudio.h"
#include "tests/support/TempDir.h"

namespace audio {
namespace {

namespace fs = std::filesystem;

class ClipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last path makes a folder called dir.wav, the decoy for the SFX/dir case.
    for (const char* f :
         {"SFX/ok.wav", "SFX/ok.ogg", "BGM/title.ogg", "exact.mp3", "SFX/dir.wav/x"})
      Touch(root / f);
  }
  static void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  ClipLibrary Library() {
    return ClipLibrary(root, [this](const std::string& line) { reports.push_back(line); });
  }

  testing_support::TempDir folder{"quomb-sound"};
  fs::path root = folder.path();
  std::vector<std::string> reports;
};

TEST_F(ClipLibraryTest, FindsAClipWithOrWithoutItsExtension) {
  ClipLibrary clips = Library();
  struct Case {
    const char* clip;
    const char* file;  // relative to the root; empty for none
  } cases[] = {
      {"SFX/ok", "SFX/ok.ogg"},  // ".ogg" is tried first
      {"SFX/ok.wav", "SFX/ok.wav"},
      {"BGM/title", "BGM/title.ogg"},
      {"exact.mp3", "exact.mp3"},
      {"exact", "exact.mp3"},
      {"SFX/dir", ""},  // a folder named like a clip is not a clip
      {"SFX/missing", ""},
  };
  for (const Case& c : cases) {
    auto file = clips.Resolve(c.clip);
    // An empty expected name means that no file may be found.
    if (*c.file) {
      ASSERT_TRUE(file) << c.clip;
      EXPECT_EQ(*file, root / c.file) << c.clip;
    } else {
      EXPECT_FALSE(file) << c.clip;
    }
  }
}

TEST_F(ClipLibraryTest, AMissingClipIsReportedOnceAndStaysSilent) {
  ClipLibrary clips = Library();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(clips.Resolve("SFX/missing"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("SFX/missing"), std::string::npos);
  Touch(root / "SFX/missing.wav");  // a file that appears later is not looked for again
  EXPECT_FALSE(clips.Resolve("SFX/missing"));
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ClipLibraryTest, PathsOutsideTheSoundFolderAreRefused) {
  // The file does exist, so the refusal of the two relative paths can't be put down to a missing
  // file.
  Touch(root.parent_path() / "outside.wav");
  ClipLibrary clips = Library();
  for (const char* clip : {"../outside.wav", "SFX/../../outside", "/etc/passwd", ""}) {
    EXPECT_FALSE(clips.Resolve(clip)) << clip;
    EXPECT_FALSE(clips.Resolve(clip)) << clip;
  }
  // Eight calls give four messages: one for each distinct clip, the empty name included.
  EXPECT_EQ(reports.size(), 4u);
  fs::remove(root.parent_path() / "outside.wav");
}

TEST_F(ClipLibraryTest, ABrokenClipIsSilencedWithOneMessage) {
  ClipLibrary clips = Library();
  // Resolving first shows that the later failure comes from MarkBroken and not from a missing
  // file.
  ASSERT_TRUE(clips.Resolve("SFX/ok"));
  clips.MarkBroken("SFX/ok", "not a sound file");
  clips.MarkBroken("SFX/ok", "not a sound file");
  EXPECT_FALSE(clips.Resolve("SFX/ok"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("not a sound file"), std::string::npos);
}

TEST(OpenAudioTest, SwitchedOffItIsTheNullOutputWithoutAWord) {
  std::vector<std::string> reports;
  AudioOptions options;
  options.enabled = false;
  options.report = [&](const std::string& line) { reports.push_back(line); };
  auto out = OpenAudio(options);
  EXPECT_NE(dynamic_cast<NullAudio*>(out.get()), nullptr);
  EXPECT_TRUE(reports.empty());
}

// No device is opened: the sound system is asked for a driver that does not exist,
// which fails as a machine without sound does.
TEST(OpenAudioTest, WithNoDeviceTheGameGoesOnSilentlyAfterOneMessage) {
  // The value is copied because setenv may invalidate the pointer; afterwards before is only
  // compared with null.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "quomb-no-such-driver", 1);
  std::vector<std::string> reports;
  AudioOptions options;
  options.report = [&](const std::string& line) { reports.push_back(line); };
  auto out = OpenAudio(options);
  // Restored ahead of the ASSERT lines, which return from the test on failure and would leave the
  // bad driver set for later tests.
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  // Has to stop the test on failure, because the static_cast below relies on the type.
  ASSERT_NE(dynamic_cast<NullAudio*>(out.get()), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("without sound"), std::string::npos);
  out->PlayEffect("SFX/ok");  // and it goes on
  EXPECT_EQ(static_cast<NullAudio&>(*out).requests().size(), 1u);
}

}  // namespace
}  // namespace audio
