#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "tests/support/TempDir.h"

namespace {

using services::TaskStatus;

struct Outcome {
  std::optional<services::TaskResult<services::LocalPlayer>> signIn;
  std::optional<services::TaskResult<services::PlatformCredential>> credential;
};

Outcome SignInAndAsk(const std::filesystem::path& file, bool accept) {
  engine::HeadlessRunner runner;
  services::DesktopGamesPlatform platform(runner.world().dispatcher(), services::LocalProfile(file),
                                          std::make_shared<services::FixedSignInPrompt>(accept));
  Outcome o;
  platform.Authenticate([&](const auto& r) { o.signIn = r; });
  runner.Step(1);
  platform.GetCredential([&](const auto& r) { o.credential = r; });
  runner.Step(1);
  return o;
}

TEST(DesktopGamesPlatformTest, TheProfileIsMadeOnceAndKept) {
  testing_support::TempDir dir;
  auto file = dir / "games-platform-profile.json";
  Outcome first = SignInAndAsk(file, true);
  ASSERT_TRUE(first.signIn && first.signIn->succeeded()) << first.signIn->error;
  EXPECT_EQ(first.signIn->value.displayName.rfind("Player", 0), 0u);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u) << "readable by its owner only";
  Outcome second = SignInAndAsk(file, true);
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

TEST(DesktopGamesPlatformTest, ADamagedProfileFaultsAndIsLeftAsItIs) {
  testing_support::TempDir dir;
  auto file = dir / "profile.json";
  for (const char* text : {"{", R"({"id": "", "name": "x"})", R"({"id": 5, "name": "x"})"}) {
    {
      std::ofstream out(file);
      out << text;
    }
    Outcome o = SignInAndAsk(file, true);
    ASSERT_TRUE(o.signIn);
    EXPECT_EQ(o.signIn->status, TaskStatus::Faulted) << text;
    EXPECT_NE(o.signIn->error.find("damaged"), std::string::npos);
    std::ifstream in(file);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, text);
  }
}

}  // namespace
