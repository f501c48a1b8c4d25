// The game as a player starts it, with one thing broken each time: it says what, where
// and what to do in one line and ends with status 1; nothing aborts. With nothing
// broken and no display it runs headless.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/InstanceLock.h"
#include "tables/Content.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EnvironmentChanges;
using testing_support::ProgramRun;

// A home of its own for each run, with no display and the game's own content. Its
// parts are open to the cases that break them.
class StartupFailuresTest : public ::testing::Test {
 public:
  testing_support::TempDir home;
  fs::path data = home / "data" / "quomb-rpg";
  fs::path settings = home / "config" / "quomb-rpg" / "config.json";
  EnvironmentChanges env = {
      {"HOME", home.path().string()},
      {"XDG_DATA_HOME", (home / "data").string()},
      {"XDG_CONFIG_HOME", (home / "config").string()},
      {"DISPLAY", std::nullopt},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"QUOMB_CONTENT", std::nullopt},
      // Read by a sanitizer build only.
      {"LSAN_OPTIONS", std::string("suppressions=") + QUOMB_THIRD_PARTY_LEAKS}};

  ProgramRun Run(std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--frames", "2"});
    return testing_support::RunProgram(QUOMB_GAME_PROGRAM, args, env);
  }
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // A content folder of the game's content asset alone.
  fs::path AssetOnly() {
    fs::path folder = home / "content";
    fs::create_directories(folder);
    fs::copy_file(tables::BuiltAssetPath(), folder / "content.db");
    return folder;
  }
};

struct Case {
  const char* broken;
  std::function<void(StartupFailuresTest&)> arrange;
  std::vector<std::string> said;  // in the one line, as the player reads it
  bool needsNonRoot = false;
};

// Each case ends with status 1 and one line of the form "<problem>: <where>; <remedy>".
void ExpectOneClearLine(const ProgramRun& run, const Case& c) {
  EXPECT_EQ(run.status, 1) << run.err;
  std::vector<std::string> lines = run.ErrLinesWith(" error [app] ");
  ASSERT_EQ(lines.size(), 1u) << run.err;
  for (const auto& text : c.said) EXPECT_NE(lines[0].find(text), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("; "), std::string::npos) << "what to do follows: " << lines[0];
  EXPECT_EQ(run.err.find("terminate called"), std::string::npos) << run.err;
}

TEST_F(StartupFailuresTest, EachBrokenThingIsOneClearLineAndStatus1) {
  const bool root = ::geteuid() == 0;
  const std::vector<Case> cases = {
      {"a damaged content asset",
       [](StartupFailuresTest& t) {
         t.Write(t.home / "content" / "content.db", "not a database");
         t.env["QUOMB_CONTENT"] = (t.home / "content").string();
       },
       {"the content asset cannot be read: ", "/content/content.db (", "reinstall the game"}},
      {"no content asset",
       [](StartupFailuresTest& t) {
         fs::create_directories(t.home / "content");
         t.env["QUOMB_CONTENT"] = (t.home / "content").string();
       },
       {"no content folder holds content.db: looked in ", "set QUOMB_CONTENT"}},
      {"no term table",
       [](StartupFailuresTest& t) { t.env["QUOMB_CONTENT"] = t.AssetOnly().string(); },
       {"the term table is missing: ", "/content/terms.csv"}},
      {"settings that are not JSON",
       [](StartupFailuresTest& t) { t.Write(t.settings, "{\n  \"dataFolder\": }\n"); },
       {"the settings file cannot be used: ", "config.json:2:17: not valid JSON", "move it aside"}},
      {"a settings folder that is a file",
       [](StartupFailuresTest& t) { t.Write(t.home / "config" / "quomb-rpg", "a file"); },
       {"the settings folder cannot be used: ", "/config/quomb-rpg (a file, where a folder"}},
      {"an unreadable settings folder",
       [](StartupFailuresTest& t) {
         fs::create_directories(t.settings.parent_path());
         ::chmod(t.settings.parent_path().c_str(), 0);
       },
       {"the settings folder cannot be used: ", "Permission denied"},
       true},
      {"a data folder that is a file",
       [](StartupFailuresTest& t) { t.Write(t.data, "a file"); },
       {"the data folder cannot be used: ", "/data/quomb-rpg (a file, where a folder",
        "dataFolder setting"}},
      {"a data folder inside a file",
       [](StartupFailuresTest& t) {
         t.Write(t.home / "blocker", "a file");
         t.Write(t.settings, "{\"dataFolder\": \"" + (t.home / "blocker" / "x").string() + "\"}");
       },
       {"the data folder cannot be used: ", "/blocker (a file, where a folder"}},
      {"an unreadable data folder",
       [](StartupFailuresTest& t) {
         fs::create_directories(t.data);
         ::chmod(t.data.c_str(), 0);
       },
       {"the data folder cannot be used: ", "Permission denied"},
       true},
      {"a save salt that is not hexadecimal",
       [](StartupFailuresTest& t) { t.Write(t.settings, R"({"saveSalt": "salt"})"); },
       {"the save cipher settings cannot be used: ", "config.json:1:2 (", "saveSalt"}},
      {"a stale X display",
       [](StartupFailuresTest& t) { t.env["DISPLAY"] = ":9917"; },
       {"no window can be opened: DISPLAY=:9917 (", "could only give its", "--headless"}},
      {"a stale Wayland display",
       [](StartupFailuresTest& t) { t.env["WAYLAND_DISPLAY"] = "quomb-no-such-display"; },
       {"no window can be opened: WAYLAND_DISPLAY=quomb-no-such-display (", "--headless"}},
      {"no font with Korean letters",
       [](StartupFailuresTest& t) {
         t.Write(t.home / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
         t.env["FONTCONFIG_FILE"] = (t.home / "fonts.conf").string();
         t.env["DISPLAY"] = ":9917";
       },
       {"the window's texts have no font: ", "Hangul", "fonts-noto-cjk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broken);
    if (c.needsNonRoot && root) continue;  // root reads every folder
    StartupFailuresTest& t = *this;
    fs::remove_all(home.path() / "data");
    fs::remove_all(home.path() / "config");
    fs::remove_all(home.path() / "content");
    env["QUOMB_CONTENT"] = std::nullopt;
    env["DISPLAY"] = std::nullopt;
    env["WAYLAND_DISPLAY"] = std::nullopt;
    env.erase("FONTCONFIG_FILE");
    c.arrange(t);
    ExpectOneClearLine(Run(), c);
    ::chmod(settings.parent_path().c_str(), 0700);
    ::chmod(data.c_str(), 0700);
  }
}

// Damaged preferences hold the save all the same: the run goes on to say it cannot be
// loaded (its panel, with Quit) and writes nothing over the file.
TEST_F(StartupFailuresTest, DamagedPreferencesAreLoggedAndLeftAsTheyAre) {
  Write(data / "preferences.sqlite3", "not a database, but perhaps someone's save");
  ProgramRun run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  auto lines = run.ErrLinesWith(" error [save] the preferences file ");
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_NE(lines[0].find("preferences.sqlite3 cannot be opened ("), std::string::npos) << lines[0];
  std::ifstream in(data / "preferences.sqlite3");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "not a database, but perhaps someone's save");
}

TEST_F(StartupFailuresTest, ASecondRunOnTheSameDataFolderIsRefused) {
  fs::create_directories(data);
  std::string holder, error;
  auto running = storage::InstanceLock::Take(data, holder, error);
  ASSERT_TRUE(running) << error;
  ProgramRun second = Run();
  EXPECT_EQ(second.status, 1) << second.err;
  auto lines = second.ErrLinesWith(" error [app] ");
  ASSERT_EQ(lines.size(), 1u) << second.err;
  EXPECT_NE(lines[0].find("Quomb RPG is already running with this data folder: " + data.string() +
                          " (process " + std::to_string(::getpid()) + "); "),
            std::string::npos)
      << lines[0];
  EXPECT_FALSE(fs::exists(data / "preferences.sqlite3")) << "the second run touched nothing";
}

TEST_F(StartupFailuresTest, WithNoDisplayTheGameRunsHeadlessAndKeepsItsLogInTheDataFolder) {
  ProgramRun run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("running the Boot scene headless for 2 frames"), std::string::npos)
      << run.out;
  EXPECT_TRUE(run.ErrLinesWith(" error [").empty()) << run.err;
  EXPECT_TRUE(fs::exists(data / "quomb-rpg.log"));
}

// With a window open, the failure is shown there before the run ends (for the given
// frames here; until dismissed by a player).
using StartupFailureWindow = StartupFailuresTest;

TEST_F(StartupFailureWindow, AFailureAfterTheWindowOpenedIsShownThereAndEndsTheRun) {
  const char* display = std::getenv("DISPLAY");
  if (!display) GTEST_SKIP() << "no display: run under xvfb-run";
  Write(home / "content" / "content.db", "not a database");
  env["QUOMB_CONTENT"] = (home / "content").string();
  env["DISPLAY"] = display;
  // A sanitizer build: the display's drivers, loaded and unloaded as the window comes
  // and goes, leave allocations that LeakSanitizer cannot name, so it cannot suppress
  // them either; the window tests run in this process hold the leak checks.
  env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1";
  ProgramRun run = Run();
  EXPECT_EQ(run.status, 1) << run.err;
  auto lines = run.ErrLinesWith(" error [app] the content asset cannot be read: ");
  EXPECT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(run.out.find("headless"), std::string::npos) << "the window was open: " << run.out;
}

}  // namespace
