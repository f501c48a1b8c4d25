/*
 * Builds a small set of content trees in a temporary folder and checks where a content locator
 * looks for its files. Search() describes the places to try, and a test hands it to a locator with
 * an executable path and an override. The places that count come back from roots(), while
 * searched() tells where a failed search looked. Whether a place counts hangs on the marker file
 * content.db, so the tests steer the result by where that file lies.
 */
#include "platform/storage/ContentLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A source tree with its build tree, an installed tree, the install prefix the program
// was built for, and a folder an override may name.
class ContentLocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source tree holds no content.db, yet it is expected among the roots: the marker in
    // build/content is enough for the pair.
    Touch("src/content/terms.csv");
    Touch("build/content/content.db");
    Touch("build/content/sound/SFX/ok.wav");
    Touch("installed/share/game/content.db");
    Touch("prefix/share/game/content.db");
    Touch("override/content.db");
    // A program folder with no share/game next to it, for the case that has to fall back on the
    // prefix.
    fs::create_directories(base / "moved/bin");
    fs::create_directories(base / "empty");
  }
  void Touch(const std::string& relative) {
    // An ofstream does not create folders, so the parents must exist first; for a folder that is
    // already there this does nothing.
    fs::create_directories((base / relative).parent_path());
    std::ofstream(base / relative) << "x";
  }
  // The relative installed root is taken from the executable's folder: for installed/bin/game,
  // "../share/game" leads to installed/share/game. The second root is absolute and does not depend
  // on the executable.
  storage::ContentSearch Search() const {
    return {.overrideVariable = "QUOMB_LOCATOR_TEST_CONTENT",
            .buildTree = base / "build",
            .buildRoots = {base / "src/content", base / "build/content"},
            .installedRoots = {"../share/game", base / "prefix/share/game"},
            .marker = "content.db"};
  }

  // Must stay above base, because members are initialised in the order they are declared and base
  // reads folder.path().
  testing_support::TempDir folder{"quomb-content-locator"};
  // Paths compare by their text, not by the file they lead to, so the base is resolved once here
  // and the expected paths are built from it.
  fs::path base = fs::weakly_canonical(folder.path());
};

TEST_F(ContentLocatorTest, EachPlaceIsTakenInItsTurn) {
  // The paths are relative to base. An empty executable means that the program does not know where
  // it runs, and an empty override means that none was given.
  struct Case {
    const char* what;
    std::string executable, override;
    std::vector<std::string> roots;
  };
  const std::vector<Case> cases = {
      {"a build tree reads the source tree, then what it made",
       "build/app/game",
       "",
       {"src/content", "build/content"}},
      {"the override wins even in a build tree", "build/app/game", "override", {"override"}},
      {"an installed tree reads its own share folder",
       "installed/bin/game",
       "",
       {"installed/share/game"}},
      {"a tree without content beside it falls back on the prefix",
       "moved/bin/game",
       "",
       {"prefix/share/game"}},
      {"an unknown executable skips the places beside it", "", "", {"prefix/share/game"}},
  };
  for (const auto& c : cases) {
    // An empty name must stay an empty path. Joined to base it would name the base folder, and the
    // case of an unknown executable would not be tested.
    fs::path executable = c.executable.empty() ? fs::path() : base / c.executable;
    std::string override = c.override.empty() ? "" : (base / c.override).string();
    storage::ContentLocator locator(Search(), executable, override);
    std::vector<fs::path> expected;
    for (const auto& root : c.roots) expected.push_back(base / root);
    EXPECT_EQ(locator.roots(), expected) << c.what;
    EXPECT_TRUE(locator.found()) << c.what;
  }
}

TEST_F(ContentLocatorTest, AFileIsFoundInTheFirstRootThatHasIt) {
  storage::ContentLocator locator(Search(), base / "build/app/game", "");
  // The source tree comes first and has terms.csv; content.db and sound exist only in the build
  // tree, so the search goes on to the second root for them.
  EXPECT_EQ(locator.Find("terms.csv"), base / "src/content/terms.csv");
  EXPECT_EQ(locator.Find("content.db"), base / "build/content/content.db");
  EXPECT_EQ(locator.Find("sound"), base / "build/content/sound");
  // A missing file is named where it belongs, so that its message says where to put it.
  EXPECT_EQ(locator.Find("art"), base / "src/content/art");
  // Each() gives the path under both roots in search order and does not check that it exists:
  // src/content/sound was never created.
  EXPECT_EQ(locator.Each("sound"),
            (std::vector<fs::path>{base / "src/content/sound", base / "build/content/sound"}));
}

TEST_F(ContentLocatorTest, WithoutTheMarkerNothingIsFoundAndTheSearchIsNamed) {
  // The executable lies in a build tree with good content, but an override that lacks the marker
  // ends the search. It neither falls back nor names another place as searched.
  storage::ContentLocator wrongOverride(Search(), base / "build/app/game",
                                        (base / "empty").string());
  EXPECT_FALSE(wrongOverride.found());
  EXPECT_EQ(wrongOverride.searched(), std::vector<fs::path>{base / "empty"});

  // Taking the marker away is enough to rule the prefix out, although its folder is still there.
  fs::remove(base / "prefix/share/game/content.db");
  storage::ContentLocator nowhere(Search(), base / "moved/bin/game", "");
  EXPECT_FALSE(nowhere.found());
  EXPECT_TRUE(nowhere.roots().empty());
  EXPECT_EQ(nowhere.searched(),
            (std::vector<fs::path>{base / "moved/share/game", base / "prefix/share/game"}));
  // With no root at all there is no place to name, so the result is an empty path, unlike the
  // missing file in a tree that was found.
  EXPECT_EQ(nowhere.Find("terms.csv"), fs::path());
}

TEST_F(ContentLocatorTest, TheOverrideIsReadFromTheNamedVariable) {
  ::setenv("QUOMB_LOCATOR_TEST_CONTENT", (base / "override").c_str(), 1);
  // Built while the variable is set and asked after it is cleared, so the roots must come from
  // what the constructor read.
  storage::ContentLocator locator(Search());
  ::unsetenv("QUOMB_LOCATOR_TEST_CONTENT");
  EXPECT_EQ(locator.roots(), std::vector<fs::path>{base / "override"});
  EXPECT_TRUE(locator.found());
}

}  // namespace
