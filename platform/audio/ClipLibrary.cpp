/*
 * Turns a clip's resource path into a file on disk and remembers both outcomes. Resolve answers
 * from the silent set, then from the found map, and only then touches the disk through Find, which
 * tries the root before the fallbacks. A failed lookup or a call to MarkBroken puts the clip in
 * the silent set, which nothing here empties, so a file added later is not picked up.
 */
#include "platform/audio/ClipLibrary.h"

#include <system_error>

#include "platform/logging/Log.h"

namespace audio {
namespace {

constexpr const char* kExtensions[] = {".ogg", ".wav", ".mp3", ".flac"};

// The error_code overload does not throw, so a path that cannot be examined counts as no file.
bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// A resource path stays inside the sound folder: relative, with no ".." step.
bool IsResourcePath(const std::string& clip) {
  if (clip.empty()) return false;
  std::filesystem::path p(clip);
  // Joining a path that has its own root would replace the sound folder instead of extending it.
  if (p.is_absolute() || p.has_root_name()) return false;
  // Whole steps are compared, so a name such as "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::filesystem::path> FindUnder(const std::filesystem::path& root,
                                               const std::string& clip) {
  std::filesystem::path base = root / clip;
  // "SFX/ok.ogg" is tried as it stands; if absent, the loop goes on to "SFX/ok.ogg.ogg".
  if (base.has_extension() && IsFile(base)) return base;
  for (const char* ext : kExtensions) {
    std::filesystem::path candidate = base;
    // Appending keeps dots in the name: "SFX/v1.2" becomes "SFX/v1.2.ogg", where replacing the
    // extension would lose ".2".
    candidate += ext;
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

ClipLibrary::ClipLibrary(std::filesystem::path root, Reporter report,
                         std::vector<std::filesystem::path> fallbackRoots)
    : root_(std::move(root)),
      fallbackRoots_(std::move(fallbackRoots)),
      report_(report ? std::move(report) : LogReporter()) {}

ClipLibrary ClipLibrary::Searching(const std::vector<std::filesystem::path>& roots,
                                   Reporter report) {
  // front() and begin() + 1 need at least one root.
  if (roots.empty()) return ClipLibrary({}, std::move(report));
  return ClipLibrary(roots.front(), std::move(report), {roots.begin() + 1, roots.end()});
}

ClipLibrary::Reporter ClipLibrary::LogReporter() {
  return [](const std::string& line) { logging::Warn("audio", line); };
}

std::optional<std::filesystem::path> ClipLibrary::Resolve(const std::string& clip) {
  if (silent_.contains(clip)) return std::nullopt;
  if (auto it = found_.find(clip); it != found_.end()) return it->second;
  if (!IsResourcePath(clip)) {
    ReportOnce(clip, "\"" + clip + "\" is not a sound resource path; it stays silent");
    return std::nullopt;
  }
  auto file = Find(clip);
  if (!file) {
    ReportOnce(clip,
               "no sound file for \"" + clip + "\" under " + root_.string() + "; it stays silent");
    return std::nullopt;
  }
  found_[clip] = *file;
  return file;
}

std::optional<std::filesystem::path> ClipLibrary::Find(const std::string& clip) const {
  // An empty root is no folder at all, never the working folder.
  if (!root_.empty())
    if (auto file = FindUnder(root_, clip)) return file;
  for (const auto& root : fallbackRoots_)
    if (!root.empty())
      if (auto file = FindUnder(root, clip)) return file;
  return std::nullopt;
}

void ClipLibrary::MarkBroken(const std::string& clip, const std::string& why) {
  found_.erase(clip);
  ReportOnce(clip, "\"" + clip + "\" cannot be played (" + why + "); it stays silent");
}

void ClipLibrary::ReportOnce(const std::string& clip, const std::string& message) {
  // insert gives false for a clip already silent, which keeps the report to one.
  if (!silent_.insert(clip).second) return;
  report_(message);
}

}  // namespace audio
