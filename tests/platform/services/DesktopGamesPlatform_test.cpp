/*
 * Drives the desktop sign-in through whole runs: each builds a fresh runner, prompt and platform
 * over a profile, signs in, asks for a credential and hands back what came of both. Nothing in
 * memory passes from one run to the next, so whatever a later run remembers must have come from
 * the profile file. The tests therefore repeat runs on one path and compare the outcomes, or look
 * at the file itself afterwards. The order of runs matters wherever they share a file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "tests/support/TempDir.h"

namespace {

using services::SignInAsk;
using services::TaskStatus;

// Answers every question the same way and counts the questions.
class CountingPrompt : public services::SignInPrompt {
 public:
  explicit CountingPrompt(bool accept) : accept_(accept) {}
  // The answer is given before Ask returns, and the count goes up first, so it is already right
  // when the answer's callback runs.
  void Ask(const std::string&, std::function<void(bool)> answer) override {
    ++asked;
    answer(accept_);
  }
  int asked = 0;

 private:
  bool accept_;
};

// An empty optional means the callback never ran, which differs from a result that came back
// Cancelled or Faulted; check it before reading through it.
struct Outcome {
  std::optional<services::TaskResult<services::LocalPlayer>> signIn;
  std::optional<services::TaskResult<services::PlatformCredential>> credential;
  int asked = 0;
};

// The callbacks write to a local by reference, so they must run before this returns; the step
// after each call gives them that chance. The runner is declared before the platform because it
// supplies the dispatcher, and so it is also destroyed after it.
Outcome SignInAndAsk(const services::LocalProfile& profile, bool accept,
                     SignInAsk ask = SignInAsk::UnlessAccepted) {
  engine::HeadlessRunner runner;
  auto prompt = std::make_shared<CountingPrompt>(accept);
  services::DesktopGamesPlatform platform(runner.world().dispatcher(), profile, prompt);
  Outcome o;
  platform.Authenticate(ask, [&](const auto& r) { o.signIn = r; });
  runner.Step(1);
  // Asked for even when the sign-in failed, so a declined run also shows how the credential call
  // answers with nobody signed in.
  platform.GetCredential([&](const auto& r) { o.credential = r; });
  runner.Step(1);
  o.asked = prompt->asked;
  return o;
}

Outcome SignInAndAsk(const std::filesystem::path& file, bool accept,
                     SignInAsk ask = SignInAsk::UnlessAccepted) {
  return SignInAndAsk(services::LocalProfile(file), accept, ask);
}

// The id goes into the JSON unescaped, so it must hold no quote or backslash. The stream is a
// temporary that closes at the end of its statement, so the file is complete on return.
void WriteProfile(const std::filesystem::path& file, const std::string& id) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << R"({"id": ")" << id << R"(", "name": "Old"})";
}

TEST(DesktopGamesPlatformTest, TheProfileIsMadeOnceAndKept) {
  testing_support::TempDir dir;
  auto file = dir / "games-platform-profile.json";
  Outcome first = SignInAndAsk(file, true);
  ASSERT_TRUE(first.signIn && first.signIn->succeeded()) << first.signIn->error;
  // Searching backwards from position 0 can match only at the start, so 0 means the name begins
  // with "Player"; any other name gives npos.
  EXPECT_EQ(first.signIn->value.displayName.rfind("Player", 0), 0u);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The mask keeps the group and other bits: mode 0600 gives 0, while 0644 would give 044 and
  // fail.
  EXPECT_EQ(st.st_mode & 077, 0u) << "readable by its owner only";
  Outcome second = SignInAndAsk(file, true);
  // The second run is given only the path, so an equal player shows that the profile was read back
  // and not made anew.
  EXPECT_EQ(second.signIn->value, first.signIn->value);
  ASSERT_TRUE(second.credential && second.credential->succeeded());
  EXPECT_EQ(second.credential->value.playerId, first.signIn->value.id);
  EXPECT_FALSE(second.credential->value.authCode.empty());
}

TEST(DesktopGamesPlatformTest, DecliningIsACancelAndGivesNoCredential) {
  testing_support::TempDir dir;
  Outcome o = SignInAndAsk(dir / "profile.json", false);
  ASSERT_TRUE(o.signIn);
  EXPECT_EQ(o.signIn->status, TaskStatus::Cancelled);
  ASSERT_TRUE(o.credential);
  EXPECT_EQ(o.credential->status, TaskStatus::Faulted);
}

// A yes is kept, as a phone keeps its platform account signed in; a no is not, and a
// sign-in asked for always (a guest's link) asks whatever was answered before.
TEST(DesktopGamesPlatformTest, AYesIsKeptAndLaterSignInsAskNoMore) {
  testing_support::TempDir dir;
  auto file = dir / "profile.json";
  // Each row relies on what the rows before it left in the file. The fourth would answer no, yet
  // succeeds with 0 questions because the third row's yes was kept; the fifth asks despite that
  // yes, and its no counts.
  struct Step {
    bool accept;
    SignInAsk ask;
    int asked;
    TaskStatus status;
  } steps[] = {
      {false, SignInAsk::UnlessAccepted, 1, TaskStatus::Cancelled},
      {false, SignInAsk::UnlessAccepted, 1, TaskStatus::Cancelled},
      {true, SignInAsk::UnlessAccepted, 1, TaskStatus::Succeeded},
      {false, SignInAsk::UnlessAccepted, 0, TaskStatus::Succeeded},
      {false, SignInAsk::Always, 1, TaskStatus::Cancelled},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    Outcome o = SignInAndAsk(file, steps[i].accept, steps[i].ask);
    EXPECT_EQ(o.asked, steps[i].asked) << "step " << i;
    ASSERT_TRUE(o.signIn) << "step " << i;
    EXPECT_EQ(o.signIn->status, steps[i].status) << "step " << i;
    if (steps[i].status == TaskStatus::Succeeded) {
      EXPECT_TRUE(o.credential->succeeded()) << "step " << i;
    }
  }
}

TEST(DesktopGamesPlatformTest, ADamagedProfileFaultsAndIsLeftAsItIs) {
  testing_support::TempDir dir;
  auto file = dir / "profile.json";
  // Three kinds of damage: JSON that is cut short, an id that is empty, and an id that is a number
  // instead of a string.
  for (const char* text : {"{", R"({"id": "", "name": "x"})", R"({"id": 5, "name": "x"})"}) {
    {
      // Opening truncates what the last round left, and the inner block closes the stream so the
      // text is on disk before the sign-in reads it.
      std::ofstream out(file);
      out << text;
    }
    Outcome o = SignInAndAsk(file, true);
    ASSERT_TRUE(o.signIn);
    EXPECT_EQ(o.signIn->status, TaskStatus::Faulted) << text;
    EXPECT_NE(o.signIn->error.find("damaged"), std::string::npos);
    std::ifstream in(file);
    // The empty braces make a default iterator, which marks the end of the stream, so the whole
    // file is read.
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, text);
  }
}

// The user's profile serves every data folder; one an earlier version kept in a data
// folder becomes the user's when the user has none, and one that differs from the
// user's stays that folder's: no save changes account.
TEST(DesktopGamesPlatformTest, AnEarlierProfileInADataFolderIsAdoptedOrKept) {
  testing_support::TempDir dir;
  const auto user = dir / "config" / "games-platform-profile.json";
  const auto earlierA = dir / "a" / "games-platform-profile.json";
  const auto earlierC = dir / "c" / "games-platform-profile.json";
  WriteProfile(earlierA, "local-a");
  WriteProfile(earlierC, "local-c");
  // The rows must run in this order. The first finds no user profile and makes one from folder a;
  // folder b has none and so gets local-a from it, while folder c holds local-c, which differs and
  // stays in use.
  struct Case {
    const char* what;
    std::filesystem::path earlier;
    const char* id;
  } cases[] = {
      {"the first folder's profile becomes the user's", earlierA, "local-a"},
      {"a folder without one is the user's", dir / "b" / "games-platform-profile.json", "local-a"},
      {"a folder with another keeps it", earlierC, "local-c"},
      {"and the first folder is the user's still", earlierA, "local-a"},
  };
  for (const auto& c : cases) {
    Outcome o = SignInAndAsk(services::LocalProfile(user, c.earlier), true);
    ASSERT_TRUE(o.signIn && o.signIn->succeeded()) << c.what;
    EXPECT_EQ(o.signIn->value.id, c.id) << c.what;
  }
  EXPECT_TRUE(std::filesystem::exists(user));
  // Serving folder b from the user's profile must not leave a copy behind in that folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "b" / "games-platform-profile.json"));
}

}  // namespace
