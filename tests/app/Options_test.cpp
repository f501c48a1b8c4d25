/*
 * Checks how the command line becomes the game's options, and when it ends the program instead.
 * Each test goes through Parse, which supplies the program name and returns the options; a filled
 * end carries the exit status and the text to print. A table covers the frame count and the ways
 * to end, and the other tests cover the switches and the help text.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DebugLog.h"

namespace {

// Takes its own copy of the list, since the program name has to go in front as argv[0]; the cases
// list only what a user would type.
app::Options Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "quomb-rpg");
  return app::ParseOptions(static_cast<int>(args.size()), args.data());
}

std::string Help() {
  std::optional<engine::CommandLineEnd> end = Parse({"--help"}).end;
  return end ? end->text : "";
}

TEST(OptionsTest, FramesAndTheWaysTheProgramEndsOnItsOptions) {
  struct Case {
    std::vector<const char*> args;
    std::optional<int> status;  // empty: the game goes on
    // Compared only when the game goes on. Without arguments it is 180, and a repeated flag lets
    // the last one win: 5 and then 7 gives 7.
    int frames;
    const char* says;  // starts the printed text
  } cases[] = {
      {{}, std::nullopt, 180, ""},
      {{"--frames=5"}, std::nullopt, 5, ""},
      {{"--frames", "5"}, std::nullopt, 5, ""},
      {{"--frames", "5", "--frames=7"}, std::nullopt, 7, ""},
      {{"--frames", "010"}, std::nullopt, 10, ""},  // decimal, not octal
      {{"--frames"}, 2, 180, "error: --frames"},
      {{"--frames", "0"}, 2, 180, "error: --frames needs a whole number of at least 1\n"},
      {{"--frames=0x10"}, 2, 180, "error: --frames needs a whole number of at least 1\n"},
      {{"--frames", "2147483648"}, 2, 180, "error: --frames needs a whole number of at least 1\n"},
      {{"--frames", "5", "more"}, 2, 180, "error: The following argument was not expected: more"},
      {{"--bogus"}, 2, 180, "error: The following argument was not expected: --bogus"},
      {{"--help"}, 0, 180, "Quomb RPG"},
      {{"-h"}, 0, 180, "Quomb RPG"},
      {{"--version"}, 0, 180, "Quomb RPG " QUOMB_VERSION "\n"},
  };
  for (const auto& c : cases) {
    std::string args;
    for (const char* a : c.args) args += std::string(" ") + a;
    SCOPED_TRACE("quomb-rpg" + args);
    app::Options o = Parse(c.args);
    ASSERT_EQ(o.end.has_value(), c.status.has_value());
    if (!o.end) {
      EXPECT_EQ(o.frames, c.frames);
      // Holds because each case that goes on either has no arguments or passes --frames.
      EXPECT_EQ(o.framesGiven, !c.args.empty());
      continue;
    }
    EXPECT_EQ(o.end->status, *c.status);
    // A search backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(o.end->text.rfind(c.says, 0), 0u) << o.end->text;
    // A mistake shows the help after what was wrong.
    if (*c.status == 2) {
      EXPECT_NE(o.end->text.find(Help()), std::string::npos) << o.end->text;
    }
  }
}

TEST(OptionsTest, TheConfigFileAndTheSwitches) {
  // The file name with a space is a single argument, as a shell would pass it after quoting.
  app::Options o = Parse({"--config", "my settings.json", "--demo", "--slots", "--headless"});
  ASSERT_FALSE(o.end);
  EXPECT_EQ(o.configFile, std::filesystem::path("my settings.json"));
  EXPECT_TRUE(o.demo && o.slots && o.headless);
  EXPECT_FALSE(o.framesGiven || o.cloudUpload);
  EXPECT_EQ(Parse({"--config=b.json"}).configFile, std::filesystem::path("b.json"));
  EXPECT_FALSE(Parse({}).configFile) << "the default location";
  EXPECT_FALSE(Parse({}).demo || Parse({}).slots || Parse({}).headless);
}

TEST(OptionsTest, TheHelpListsEveryOptionAndTheUploadOnlyInDevelopmentBuilds) {
  std::string help = Help();
  for (const char* option :
       {"--config FILE", "--frames N", "--demo", "--slots", "--headless", "--version", "-h,--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option << " missing from\n" << help;
  // Compares two truths, so the option must be listed in a development build and must be absent in
  // any other.
  EXPECT_EQ(help.find("--cloud-upload") != std::string::npos, engine::kDevelopmentBuild) << help;
  app::Options upload = Parse({"--cloud-upload"});
  if (engine::kDevelopmentBuild) {
    EXPECT_FALSE(upload.end);
    EXPECT_TRUE(upload.cloudUpload);
  } else {
    ASSERT_TRUE(upload.end);
    // Outside development builds the flag is refused with status 2, like an unknown option.
    EXPECT_EQ(upload.end->status, 2);
    EXPECT_FALSE(upload.cloudUpload);
  }
}

}  // namespace
