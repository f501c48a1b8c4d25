// The tools as an operator runs them: what they say, how they end, and what they
// refuse to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// Builds a JSON object whose one field holds `lists` lists inside each other: Nested(2) is {"a":
// [[1]]}. Counting the object itself, the text is lists + 1 levels deep.
std::string Nested(int lists) {
  return R"({"a": )" + std::string(lists, '[') + "1" + std::string(lists, ']') + "}";
}

TEST(TimeServerTool, SaysItsVersion) {
  ProgramRun run = RunProgram(QUOMB_TIME_SERVER, {"--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string("time_server ") + QUOMB_VERSION + "\n");
}

// The first two offsets are the ends of the signed 64-bit range. The next two fit easily in 64
// bits but leave the calendar: 300000000000 seconds is about 9,500 years ahead, and -70000000000
// about 2,200 years back. The last one has a letter after its digits.
TEST(TimeServerTool, RefusesAnOffsetThatWouldOverflowTheTimeItTells) {
  for (const char* offset :
       {"9223372036854775807", "-9223372036854775808", "300000000000", "-70000000000", "12x"}) {
    SCOPED_TRACE(offset);
    ProgramRun run = RunProgram(QUOMB_TIME_SERVER, {"--offset", offset});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--offset needs a whole number of seconds that keeps the time told "
                           "within the years 1 to 9999"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("listening"), std::string::npos) << "it never started serving";
  }
}

// Whether a help text has a line for `option` that says what it does:
// "  --port N      port above 1024", "  -h,--help   print this help".
bool Described(const std::string& help, const std::string& option) {
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    size_t start = line.find_first_not_of(' ');
    // Option lines are indented, so a line that starts in the first column, such as a heading, is
    // passed over, as is a blank one.
    if (start == 0 || start == std::string::npos) continue;
    size_t at = line.find(option, start);
    if (at == std::string::npos) continue;
    const std::string shortForm = line.substr(start, at - start);  // "", "-h," or "-h, "
    // What stands before the option must be nothing or a short form with its comma. In "
    // -h,--help   print this help" the text starts at 2 and --help at 5, which leaves "-h,". An
    // option that is merely mentioned inside another one's description has more than four
    // characters before it, or no leading dash, and does not count.
    if (!shortForm.empty() &&
        (shortForm[0] != '-' || shortForm.size() > 4 || shortForm.find(',') == std::string::npos))
      continue;
    size_t end = at + option.size();
    // Without this check a line for --output would pass as the line for --out.
    if (end < line.size() && line[end] != ' ') continue;  // a longer name
    // After the name (and the name of its value): two blanks, then the words.
    size_t gap = line.find("  ", end);
    // A gap with only blanks after it is trailing space, so an option listed without a description
    // still fails.
    if (gap != std::string::npos && line.find_first_not_of(' ', gap) != std::string::npos)
      return true;
  }
  return false;
}

// Each option, and the line that tells what it does.
TEST(ToolHelp, EveryToolListsEveryOptionWithWhatItDoes) {
  const std::string python = QUOMB_PYTHON, tools = QUOMB_TOOLS_FOLDER;
  struct Tool {
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> options;
  };
  // The Python tools run through the interpreter, so their script path is the first argument.
  // Names such as ASSET are positional arguments, looked up in the help text in the same way as
  // options.
  const std::vector<Tool> programs = {
      {QUOMB_TIME_SERVER,
       {"--help"},
       {"--help", "--version", "--address", "--port", "--offset", "--ready-file"}},
      {QUOMB_BACKEND_ADMIN, {"--help"}, {"--help", "--file", "--create"}},
      {QUOMB_CONTENT_BUILDER, {"--help"}, {"--help", "TABLES_FOLDER", "ASSET"}},
      {QUOMB_SOUND_SYNTH, {"--help"}, {"--help", "OUTPUT_FOLDER"}},
      {python, {tools + "/content_gen/generate.py", "--help"}, {"--help", "--out", "--check"}},
      {python, {tools + "/map_gen/generate.py", "--help"}, {"--help", "--out", "--check"}},
      {python, {tools + "/term_gen/generate.py", "--help"}, {"--help", "--check"}},
  };
  for (const Tool& tool : programs) {
    ProgramRun run = RunProgram(tool.program, tool.args);
    // The three Python tools share one program, so the trace names the script when there is one.
    SCOPED_TRACE(tool.args.size() > 1 ? tool.args[0] : tool.program);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& option : tool.options) {
      // "  --port N      port above 1024", "  -h, --help  show this ...".
      EXPECT_TRUE(Described(run.out, option)) << option << " in:\n" << run.out;
    }
  }
}

class BackendAdminTool : public ::testing::Test {
 protected:
  // The order of these two members matters: `file` is built from `folder`, and members are
  // initialised in the order they are declared.
  testing_support::TempDir folder;
  fs::path file = folder / "backend.sqlite";

  // Runs the tool with HOME and XDG_DATA_HOME pointing into the temporary folder, so that paths
  // derived from them stay out of the user's own data.
  ProgramRun Admin(std::vector<std::string> args) {
    return RunProgram(
        QUOMB_BACKEND_ADMIN, args,
        {{"HOME", folder.path().string()}, {"XDG_DATA_HOME", (folder / "data").string()}});
  }
};

TEST_F(BackendAdminTool, AMistypedPathIsRefusedAndMadeOnlyWithCreate) {
  fs::path typo = folder / "backnd.sqlite";
  ProgramRun refused = Admin({"--file", typo.string(), "version", "1.0.0"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("there is no backend file " + typo.string() +
                             "; give --create to make a new one"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(typo)) << "nothing was made at the mistyped path";

  ProgramRun created = Admin({"--file", file.string(), "--create", "version", "1.0.0"});
  EXPECT_EQ(created.status, 0) << created.err;
  // No --create this time: the file exists now, so opening it needs no permission to make one.
  ProgramRun read = Admin({"--file", file.string(), "get", "version", "version"});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_NE(read.out.find("\"version_google\": \"1.0.0\""), std::string::npos) << read.out;
}

TEST_F(BackendAdminTool, SetRefusesDocumentsNestedDeeperThanTheBackendTakes) {
  // Makes the backend file first, so the calls below can do without --create.
  ASSERT_EQ(Admin({"--file", file.string(), "--create", "list", "event"}).status, 0);
  // A field holding 19 lists inside each other is as deep as the backend goes.
  ProgramRun deepest = Admin({"--file", file.string(), "set", "notes", "deep", Nested(19)});
  EXPECT_EQ(deepest.status, 0) << deepest.err;
  // 20 is one list past the limit. 65000 is far past it and must end in the same message rather
  // than a crash; its text is 130,008 characters, which still fits the 131,072 bytes Linux allows
  // for a single argument with 4 KiB pages.
  for (int lists : {20, 65000}) {
    SCOPED_TRACE(lists);
    ProgramRun run = Admin({"--file", file.string(), "set", "notes", "deeper", Nested(lists)});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("fields nest deeper than 20"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Admin({"--file", file.string(), "get", "notes", "deeper"}).status, 1)
      << "nothing was written";
}

}  // namespace
