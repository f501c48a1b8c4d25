/*
 * Replaces and reads small files whole. The writer fills a temporary file beside the target,
 * flushes it and renames it over the target; the reader gives up on a file above its size limit.
 */
#include "platform/services/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace services {
namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    // A signal may interrupt the write before any byte is taken; the same rest is then tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // The temporary file stays in the target's folder because a rename replaces a file atomically
  // only within one file system.
  std::filesystem::path temp = path;
  temp += ".tmp";
  int fd = open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return Fail(error, "cannot write " + temp.string() + ": " + std::strerror(errno));
  // The bytes must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  bool ok = WriteAll(fd, text) && fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released after a failed write
  // too.
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    std::filesystem::remove(temp, ec);
    return Fail(error, "cannot write " + path.string() + ": " + why);
  }
  // Make the rename itself durable.
  if (int dir = open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[4096];
  // The last, short block makes read fail but still has a count, so it is appended before the loop
  // ends.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > maxBytes) return std::nullopt;
  }
  return text;
}

}  // namespace services
