/*
 * Checks the process-wide log by writing entries to a file in a temporary folder and reading that
 * file back. Each test points the log at the fixture's file with SetFile, which returns an empty
 * string on success and a reason on failure, and TearDown closes it again. The tests cover the
 * form of a line, rotation by size, a path that cannot be opened and the debug log that feeds into
 * the same file.
 */
#include "platform/logging/Log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/DebugLog.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "2026-01-31 12:00:00.000 warning [room] message": digits where the time has them.
bool TimeLevelRoomMessage(const std::string& line) {
  // A 0 stands for any digit and every other character for itself. The length check comes first so
  // that the loop cannot index past the end of the line.
  const std::string shape = "0000-00-00 00:00:00.000 ";
  if (line.size() <= shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i])
      return false;
  std::string rest = line.substr(shape.size());
  // Without a " [" the whole rest becomes the level, and a bare "warning" would pass the level
  // check; the npos test at the end refuses it. For "warning [save] x" room is 7 and end is 13,
  // and end > room + 2 demands a room name that is not empty.
  size_t room = rest.find(" [");
  std::string level = rest.substr(0, room);
  if (level != "warning" && level != "error") return false;
  size_t end = rest.find("] ", room);
  return room != std::string::npos && end != std::string::npos && end > room + 2 &&
         end + 2 < rest.size();
}

// The program's log is one for the process: every test gives it its own file and
// takes it back.
class LogTest : public ::testing::Test {
 protected:
  // Declared before the file path, whose initializer uses it.
  testing_support::TempDir folder;
  std::filesystem::path file = folder / "quomb-rpg.log";

  void TearDown() override { logging::CloseFile(); }
};

TEST_F(LogTest, EachEntryIsOneLineOfTimeLevelRoomAndMessage) {
  ASSERT_EQ(logging::SetFile(file), "");
  logging::Warn("video", "cannot read image {} ({})", "Item/1000000", "not a PNG");
  logging::Error("save", "the save was not written:\ndisk full");
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_TRUE(TimeLevelRoomMessage(line)) << line;
  EXPECT_NE(lines[0].find(" warning [video] cannot read image Item/1000000 (not a PNG)"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find(" error [save] the save was not written: disk full"), std::string::npos)
      << "a line break inside a message cannot start a false entry: " << lines[1];
}

TEST_F(LogTest, TheFileIsRotatedAndThreeFilesAreKeptInAll) {
  ASSERT_EQ(logging::SetFile(file, 4000), "");
  // 200 messages of 200 characters make over 40000 bytes against a limit of 4000, enough for many
  // more than three files if old ones were not dropped.
  const std::string message(200, 'x');
  for (int i = 0; i < 200; ++i) logging::Warn("test", message);
  auto named = [&](const char* name) { return std::filesystem::exists(folder / name); };
  EXPECT_TRUE(named("quomb-rpg.log"));
  EXPECT_TRUE(named("quomb-rpg.1.log"));
  EXPECT_TRUE(named("quomb-rpg.2.log"));
  EXPECT_FALSE(named("quomb-rpg.3.log"));
  EXPECT_LE(std::filesystem::file_size(file), 4000u);
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsSaidAndTheLogGoesOn) {
  // A plain file where a parent folder should be makes the path impossible to open, whatever
  // rights the test runs with.
  std::ofstream(folder / "a-file") << "not a folder";
  std::string why = logging::SetFile(folder / "a-file" / "quomb-rpg.log");
  EXPECT_NE(why, "");
  logging::Warn("test", "still said on standard error");
  ASSERT_EQ(logging::SetFile(file), "");
  logging::Warn("test", "and in a file that works");
  EXPECT_EQ(Lines(file).size(), 1u);
}

TEST_F(LogTest, TheDebugLogWritesHereOnlyInADevelopmentBuild) {
  ASSERT_EQ(logging::SetFile(file), "");
  engine::DebugLog::LogWarning("a note for developers");
  auto lines = Lines(file);
  if (engine::kDevelopmentBuild) {
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" warning [debug] a note for developers"), std::string::npos);
  } else {
    EXPECT_TRUE(lines.empty()) << "a release build's debug log is nothing";
  }
}

}  // namespace
