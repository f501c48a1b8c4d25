#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Device.h"
#include "platform/services/LocalPage.h"
#include "platform/services/NullDeviceSystem.h"
#include "tests/support/TempDir.h"

namespace {

void Touch(const std::filesystem::path& p) {
  std::ofstream(p) << "<p>page</p>";
}

TEST(LocalPageTest, OnlyExistingHtmlFilesBecomeFileAddresses) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "legal pages");
  Touch(dir / "legal pages" / "terms_kor.html");
  Touch(dir / "notes.txt");
  std::filesystem::create_directories(dir / "folder.html");
  auto url = services::LocalPageUrl(dir / "legal pages" / "terms_kor.html");
  ASSERT_TRUE(url);
  std::string real = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(*url, "file://" + real + "/legal%20pages/terms_kor.html");
  EXPECT_FALSE(services::LocalPageUrl(dir / "notes.txt"));
  EXPECT_FALSE(services::LocalPageUrl(dir / "folder.html"));
  EXPECT_FALSE(services::LocalPageUrl(dir / "missing.html"));
}

TEST(LocalPageTest, TheDeviceOpensShippedPagesAndNothingElse) {
  testing_support::TempDir dir;
  Touch(dir / "privacy_eng.html");
  auto system = std::make_shared<services::NullDeviceSystem>();
  services::Device device(system);
  EXPECT_TRUE(device.OpenLocalPage(dir / "privacy_eng.html"));
  EXPECT_FALSE(device.OpenLocalPage("/etc/passwd"));
  ASSERT_EQ(system->openedUrls().size(), 1u);
  EXPECT_EQ(system->openedUrls()[0].rfind("file://", 0), 0u);
  EXPECT_FALSE(device.OpenUrl("file:///etc/passwd")) << "web addresses stay web addresses";
}

}  // namespace
