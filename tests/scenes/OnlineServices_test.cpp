#include "scenes/OnlineServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "platform/engine/Config.h"
#include "platform/logging/Log.h"
#include "tests/support/TempDir.h"

namespace {

std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A player's settings that hold a time server the game cannot ask: the log says which
// entry, where it was set and that it is skipped; the good ones are kept.
TEST(OnlineServicesTest, ATimeServerThatCannotBeAskedIsLoggedWhereItWasSet) {
  testsupport::TempDir folder;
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
