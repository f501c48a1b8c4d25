/*
 * Tests settings that start from a table of keys with defaults and are then overridden from JSON
 * text or a file. An unknown key or a value of the wrong type gives a warning and changes nothing,
 * while text that can't be read as a JSON object throws ConfigError; both carry the place as file,
 * line and column.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine/Config.h"
#include "tests/support/TempDir.h"

namespace {

// The default also sets the type a setting accepts, with whole numbers allowed for a decimal one.
// The flag marks a development key, as devRun is.
std::vector<engine::ConfigKey> Keys() {
  return {{"servers", nlohmann::json::array({"a", "b"}), false, ""},
          {"port", 13, false, ""},
          {"scale", 1.5, false, ""},
          {"devRun", false, true, ""}};
}

TEST(ConfigTest, DefaultsHoldUntilOverridden) {
  engine::Config config(Keys(), false);
  EXPECT_EQ(config.GetStringList("servers"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(config.GetInt("port"), 13);
  EXPECT_FALSE(config.GetBool("devRun"));
  EXPECT_TRUE(config.LoadText(R"({"port": 1300, "scale": 2})").empty());
  EXPECT_EQ(config.GetInt("port"), 1300);
  EXPECT_DOUBLE_EQ(config.GetDouble("scale"), 2.0) << "a whole number fits a decimal setting";
  EXPECT_EQ(config.GetStringList("servers").size(), 2u);
}

TEST(ConfigTest, OverrideFileIsRead) {
  testing_support::TempDir folder;
  auto path = folder / "config.json";
  std::ofstream(path) << R"({"servers": ["local"]})";
  engine::Config config(Keys(), false);
  EXPECT_TRUE(config.LoadFile(path).empty());
  EXPECT_EQ(config.GetStringList("servers"), (std::vector<std::string>{"local"}));
  std::filesystem::remove(path);
  EXPECT_THROW(config.LoadFile(path), engine::ConfigError) << "a named file must exist";
}

TEST(ConfigTest, DevelopmentKeyIgnoredWithAWarningInARelease) {
  // The second argument says whether this is a development build.
  engine::Config release(Keys(), false);
  auto warnings = release.LoadText(R"({"devRun": true})");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("devRun"), std::string::npos);
  EXPECT_FALSE(release.GetBool("devRun"));

  engine::Config development(Keys(), true);
  EXPECT_TRUE(development.LoadText(R"({"devRun": true})").empty());
  EXPECT_TRUE(development.GetBool("devRun"));
}

TEST(ConfigTest, BadMembersWarnAndBadFilesFail) {
  engine::Config config(Keys(), false);
  auto warnings = config.LoadText(R"({"port": "thirteen", "colour": 1})");
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(config.GetInt("port"), 13);
  EXPECT_THROW(config.LoadText("{not json"), engine::ConfigError);
  EXPECT_THROW(config.LoadText("[1, 2]"), engine::ConfigError);
  // The number is beyond a double's range of about 1.8e308, so it fails the load instead of giving
  // a warning like a wrong type.
  EXPECT_THROW(config.LoadText(R"({"port": 6e770})"), engine::ConfigError) << "past a double";
  EXPECT_THROW(config.LoadText("6e770"), engine::ConfigError);
  EXPECT_THROW(config.Get("nothing"), engine::ConfigError);
}

TEST(ConfigTest, FaultsNameTheFileLineAndColumn) {
  engine::Config config(Keys(), false);
  struct Case {
    const char* text;
    const char* where;
  };
  // Lines and columns count from 1: in the third line of the first text the stray brace is the
  // 12th character, and a text cut short after 10 characters is faulted at column 11.
  for (Case c : {Case{"{\n  \"port\": 13,\n  \"scale\": }", "config.json:3:12"},
                 Case{"{\"port\": 1", "config.json:1:11"}, Case{"\n  [1, 2]", "config.json:2:3"}}) {
    try {
      config.LoadText(c.text, "config.json");
      ADD_FAILURE() << "read: " << c.text;
    } catch (const engine::ConfigError& e) {
      EXPECT_EQ(e.where(), c.where) << e.what();
    }
  }
  auto warnings =
      config.LoadText("{\"port\": 1,\n  \"colour\": 2,\n  \"scale\": \"big\"}", "config.json");
  ASSERT_EQ(warnings.size(), 2u);
  // rfind with position 0 can match only at the start, so this asks whether the warning begins
  // with the place.
  EXPECT_EQ(warnings[0].rfind("config.json:2:3: ", 0), 0u) << warnings[0];
  EXPECT_EQ(warnings[1].rfind("config.json:3:3: ", 0), 0u) << warnings[1];
  EXPECT_EQ(config.WhereSet("port"), "config.json:1:2");
  EXPECT_EQ(config.WhereSet("servers"), "") << "a default is set nowhere";
}

}  // namespace
