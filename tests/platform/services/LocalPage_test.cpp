/*
 * Checks which files on disk may become file addresses, that the device opens such pages and
 * refuses other paths, and how an opener program is looked up in a PATH string. Each test builds
 * its own files in a temporary folder, because the answers depend on real file types and
 * permission bits.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "platform/services/Device.h"
#include "platform/services/LocalPage.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/UrlOpener.h"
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
  // A folder whose name ends in .html shows that the ending alone is not enough.
  std::filesystem::create_directories(dir / "folder.html");
  auto url = services::LocalPageUrl(dir / "legal pages" / "terms_kor.html");
  ASSERT_TRUE(url);
  // The address holds the resolved path, so the expected text must be resolved too: the temporary
  // folder may itself be reached through a symbolic link.
  std::string real = std::filesystem::canonical(dir.path()).string();
  // The space in "legal pages" has to come out as %20, while the slashes stay as they are.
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
  // The refused path must not reach the system at all, so only the page is listed.
  ASSERT_EQ(system->openedUrls().size(), 1u);
  EXPECT_EQ(system->openedUrls()[0].rfind("file://", 0), 0u);
  EXPECT_FALSE(device.OpenUrl("file:///etc/passwd")) << "web addresses stay web addresses";
}

// SDL reports an address opened even with no opener to open it, so the desktop
// looks for the opener on PATH first.
TEST(UrlOpenerTest, FoundOnlyAsAnExecutableFileInAFolderOfPath) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "bin");
  std::filesystem::create_directories(dir / "plain");
  std::filesystem::create_directories(dir / "folder" / "xdg-open");
  Touch(dir / "bin" / "xdg-open");
  Touch(dir / "plain" / "xdg-open");
  // The modes are set outright, so the umask of whoever runs the tests cannot change the outcome.
  chmod((dir / "bin" / "xdg-open").c_str(), 0755);
  chmod((dir / "plain" / "xdg-open").c_str(), 0644);
  std::string bin = (dir / "bin").string(), plain = (dir / "plain").string();
  std::string folder = (dir / "folder").string();
  EXPECT_TRUE(services::UrlOpenerOnPath(bin));
  // The search goes on past a file that cannot be run, a folder of the right name and the empty
  // entry between the two colons, and finds the opener in the last entry.
  EXPECT_TRUE(services::UrlOpenerOnPath(plain + ":" + folder + "::" + bin));
  EXPECT_FALSE(services::UrlOpenerOnPath(plain)) << "not executable";
  EXPECT_FALSE(services::UrlOpenerOnPath(folder)) << "a folder of that name";
  EXPECT_FALSE(services::UrlOpenerOnPath(""));
  // The trailing colon leaves an empty entry. Neither that nor a folder that does not exist yields
  // an opener.
  EXPECT_FALSE(services::UrlOpenerOnPath((dir / "missing").string() + ":"));
}

}  // namespace
