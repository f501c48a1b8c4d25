// The app's online services over its data folder: the games-platform profile is the
// operating-system user's, in their config folder, whichever data folder a run uses.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "platform/engine/Config.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/logging/Log.h"
#include "platform/ui/Button.h"
#include "scenes/OnlineServices.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

// The player the services' games platform signs in as, saying yes when asked.
std::string SignIn(const std::filesystem::path& dataFolder, bool* asked) {
  engine::HeadlessRunner runner;
  engine::Config config(core::GameConfigKeys());
  auto services = scenes::OnlineServices::Make(config, dataFolder, runner.world().dispatcher());
  std::optional<services::TaskResult<services::LocalPlayer>> result;
  services.gamesPlatform->Authenticate(services::SignInAsk::UnlessAccepted,
                                       [&](const auto& r) { result = r; });
  *asked = false;
  for (int frame = 0; frame < 10 && !result; ++frame) {
    if (engine::Object* screen = runner.world().Find("SignInScreen")) {
      *asked = true;
      screen->FindChild("Panel")->FindChild("SignIn")->GetComponent<ui::Button>()->Click();
    }
    runner.Step(1);
  }
  return result && result->succeeded() ? result->value.id : std::string();
}

TEST(OnlineServicesTest, TheProfileIsTheUsersAndAnEarlierOneInADataFolderIsAdopted) {
  testing_support::TempDir dir;
  testing_support::ScopedEnv home("XDG_CONFIG_HOME", (dir / "config").c_str());
  std::filesystem::create_directories(dir / "old");
  std::filesystem::create_directories(dir / "new");
  std::ofstream(dir / "old" / "games-platform-profile.json")
      << R"({"id": "local-old", "name": "Player0042"})";
  bool asked = false;
  EXPECT_EQ(SignIn(dir / "old", &asked), "local-old") << "the save there keeps its account";
  EXPECT_TRUE(asked);
  EXPECT_TRUE(
      std::filesystem::exists(dir / "config" / "quomb-rpg" / "games-platform-profile.json"));
  EXPECT_EQ(SignIn(dir / "new", &asked), "local-old") << "another data folder is the same player";
  EXPECT_FALSE(asked) << "the yes was kept";
  EXPECT_FALSE(std::filesystem::exists(dir / "new" / "games-platform-profile.json"));
}

std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A player's settings that hold a time server the game cannot ask: the log says which
// entry, where it was set and that it is skipped; the good ones are kept.
TEST(OnlineServicesTest, ATimeServerThatCannotBeAskedIsLoggedWhereItWasSet) {
  testing_support::TempDir folder;
  ASSERT_EQ(logging::SetFile(folder / "quomb-rpg.log"), "");
  struct Case {
    const char* settings;
    std::vector<std::string> kept;
    std::vector<std::string> logged;
  };
  for (const Case& c : {
           Case{R"({"timeServers": [5, "time.example:99999", "127.0.0.1:10013"]})",
                {"127.0.0.1:10013"},
                {"warning [time] the timeServers setting at config.json:1:2: entry 1 (5) is "
                 "not a text; it is skipped",
                 "entry 2 (\"time.example:99999\") is not host or host:port"}},
           Case{R"({"timeServers": []})",
                {},
                {"config.json:1:2 names no time server the game can ask"}},
       }) {
    engine::Config config(core::GameConfigKeys());
    ASSERT_TRUE(config.LoadText(c.settings, "config.json").empty());
    EXPECT_EQ(scenes::OnlineServices::TimeServerTexts(config), c.kept) << c.settings;
    const std::string log = Text(folder / "quomb-rpg.log");
    for (const auto& line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << log;
  }
  logging::CloseFile();
}

}  // namespace
