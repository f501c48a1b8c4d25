#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace audio {

// Finds the sound file of a clip's resource path under the sound folder: the path
// as given when it names a file, else with ".ogg", ".wav", ".mp3" or ".flac". A
// clip with no file, or one that cannot be decoded, is reported once and stays
// silent from then on; the game has no recorded sound yet, so this is normal.
// Fallback roots are searched after the root, in order, so that a recorded file
// wins over one the build synthesised.
class ClipLibrary {
 public:
  using Reporter = std::function<void(const std::string&)>;

  explicit ClipLibrary(std::filesystem::path root, Reporter report = {},
                       std::vector<std::filesystem::path> fallbackRoots = {});

  // Searches `roots` in turn: the first is the root, the others its fallbacks.
  static ClipLibrary Searching(const std::vector<std::filesystem::path>& roots,
                               Reporter report = {});
  // Writes each report to the program's log as a warning of the room "audio".
  static Reporter LogReporter();

  const std::filesystem::path& root() const { return root_; }
  // The clip's file, or nothing for a silent clip.
  std::optional<std::filesystem::path> Resolve(const std::string& clip);
  // Silences a clip for good, saying why the first time.
  void MarkBroken(const std::string& clip, const std::string& why);

 private:
  std::optional<std::filesystem::path> Find(const std::string& clip) const;
  void ReportOnce(const std::string& clip, const std::string& message);

  std::filesystem::path root_;
  std::vector<std::filesystem::path> fallbackRoots_;
  Reporter report_;
  std::map<std::string, std::filesystem::path, std::less<>> found_;
  std::set<std::string, std::less<>> silent_;
};

}  // namespace audio
