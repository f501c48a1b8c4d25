#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// Where a program looks for its read-only shipped files (its content). The caller names
// every place and the marker file; the locator knows no program's layout.
struct ContentSearch {
  // An environment variable naming the content folder. Set and not empty, it wins over
  // every other place and is the only folder used.
  std::string overrideVariable;
  // A program whose executable lies inside `buildTree` reads `buildRoots`, in order: a
  // source tree's files first, then those the build made.
  std::filesystem::path buildTree;
  std::vector<std::filesystem::path> buildRoots;
  // Otherwise the first of these that holds the marker: relative ones are taken from the
  // executable's folder (an installed tree, moved or not), absolute ones as they stand
  // (the install prefix the program was built for).
  std::vector<std::filesystem::path> installedRoots;
  // A file every content folder holds.
  std::filesystem::path marker;
};

// The content folders found for one search. A file is looked for in each in turn, so a
// build tree can lay what it made beside the source tree's files.
class ContentLocator {
 public:
  // Searches for the running executable with the override variable as the environment
  // holds it.
  explicit ContentLocator(const ContentSearch& search);
  // Searches as if `executable` were running and the override variable held `override`
  // (empty: not set).
  ContentLocator(const ContentSearch& search, const std::filesystem::path& executable,
                 std::string_view override);

  // The content folders, first searched first; empty when none was found.
  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  // Whether one of the roots holds the marker.
  bool found() const { return found_; }
  // The folders that were looked in, for the message when nothing was found.
  const std::vector<std::filesystem::path>& searched() const { return searched_; }

  // `relative` in the first root that has it; in the first root when none has it (so a
  // message names where it belongs); empty without roots.
  std::filesystem::path Find(const std::filesystem::path& relative) const;
  // `relative` in every root, first searched first, whether it is there or not.
  std::vector<std::filesystem::path> Each(const std::filesystem::path& relative) const;

  // The running program's file; empty when the system does not say.
  static std::filesystem::path RunningExecutable();

 private:
  void SearchInstalled(const ContentSearch& search, const std::filesystem::path& executable);

  std::vector<std::filesystem::path> roots_;
  std::vector<std::filesystem::path> searched_;
  bool found_ = false;
};

}  // namespace storage
