/*
 * Decides once, in the constructor, which folders hold a program's shipped files, then answers
 * lookups from that list. An override comes first, then the build roots if the executable lies in
 * the build tree, then the first installed place with the marker. The first two choices keep their
 * roots even when the marker is missing, and only found_ tells; the installed search leaves the
 * roots empty in that case. Lookups check the disk anew at each call.
 */
#include "platform/storage/ContentLocator.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace storage {
namespace {

namespace fs = std::filesystem;

// Resolves symbolic links in the part of the path that exists, so that two spellings of one place
// compare equal. When the file system reports an error, the path is tidied as text only.
fs::path Normal(const fs::path& p) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : canonical;
}

// Compares whole path components, not characters: for folder /a/b, the file /a/b/c gives "c" and
// is inside, while /a/bc gives "../bc" and is not. An empty path on either side counts as outside,
// so an unknown executable or an unset build tree leads to the installed search.
bool Inside(const fs::path& file, const fs::path& folder) {
  if (file.empty() || folder.empty()) return false;
  fs::path relative = Normal(file).lexically_relative(Normal(folder));
  return !relative.empty() && *relative.begin() != "..";
}

bool Holds(const fs::path& root, const fs::path& relative) {
  std::error_code ec;
  return fs::exists(root / relative, ec);
}

// The view points into the environment itself, so it has to be used before the variable is
// changed.
std::string_view Environment(const std::string& name) {
  if (name.empty()) return {};
  const char* value = std::getenv(name.c_str());
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

ContentLocator::ContentLocator(const ContentSearch& search)
    : ContentLocator(search, RunningExecutable(), Environment(search.overrideVariable)) {}

ContentLocator::ContentLocator(const ContentSearch& search, const fs::path& executable,
                               std::string_view override) {
  if (!override.empty()) {
    roots_ = {Normal(fs::absolute(fs::path(override)))};
  } else if (Inside(executable, search.buildTree)) {
    for (const auto& root : search.buildRoots) roots_.push_back(Normal(root));
  } else {
    SearchInstalled(search, executable);
    return;
  }
  searched_ = roots_;
  found_ = std::any_of(roots_.begin(), roots_.end(),
                       [&](const fs::path& root) { return Holds(root, search.marker); });
}

// The first installed place holding the marker is the one content folder.
void ContentLocator::SearchInstalled(const ContentSearch& search, const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  for (const auto& place : search.installedRoots) {
    // Without the executable's own folder, a relative place would be taken from the
    // working folder, which says nothing about where the program lies.
    if (place.is_relative() && folder.empty()) continue;
    // Joining an absolute place to the folder yields the place alone, so both kinds pass through
    // this line.
    fs::path root = Normal(folder / place);
    searched_.push_back(root);
    if (Holds(root, search.marker)) {
      roots_ = {root};
      found_ = true;
      return;
    }
  }
}

fs::path ContentLocator::Find(const fs::path& relative) const {
  for (const auto& root : roots_)
    if (Holds(root, relative)) return root / relative;
  return roots_.empty() ? fs::path() : roots_.front() / relative;
}

std::vector<fs::path> ContentLocator::Each(const fs::path& relative) const {
  std::vector<fs::path> paths;
  for (const auto& root : roots_) paths.push_back(root / relative);
  return paths;
}

fs::path ContentLocator::RunningExecutable() {
  std::error_code ec;
  fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : executable;
}

}  // namespace storage
