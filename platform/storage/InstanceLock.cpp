/*
 * Holds an flock on a file in the data folder for as long as the object owns the open descriptor.
 * Take opens the file, tries the lock without waiting, and then either records this process's id
 * in it or reads the id the holder left there. The lock alone decides who holds the folder; the
 * text only serves messages.
 */
#include "platform/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace storage {
namespace {

// Reads at most 31 bytes and drops the line end, so "4711\n" gives "process 4711". An empty or
// unreadable file gives an empty string, which Take replaces with a general wording.
std::string ReadHolder(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string holder(text, n > 0 ? static_cast<size_t>(n) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder.empty() ? "" : "process " + holder;
}

// The holder's process id, for the message another run gives; the lock holds without it.
void WriteHolder(int fd) {
  std::string text = std::to_string(::getpid()) + "\n";
  // Old text is cut off first: writing "123\n" over "45678\n" would otherwise leave "8\n" behind.
  if (::ftruncate(fd, 0) != 0) return;
  ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
  (void)written;
}

}  // namespace

InstanceLock::~InstanceLock() {
  // Closing the file lets the lock go; the file stays, as the next run needs it anyway.
  if (fd_ >= 0) ::close(fd_);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::filesystem::path InstanceLock::LockFile(const std::filesystem::path& folder) {
  return folder / "quomb-rpg.lock";
}

std::optional<InstanceLock> InstanceLock::Take(const std::filesystem::path& folder,
                                               std::string& holder, std::string& error) {
  holder.clear();
  error.clear();
  const std::filesystem::path file = LockFile(folder);
  // The file is not truncated on opening, as it may still carry the id of a running holder.
  // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise hold the
  // lock after this process ends.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot make " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      holder = ReadHolder(fd);
      if (holder.empty()) holder = "another process";
    } else {
      error = "cannot lock " + file.string() + ": " + std::strerror(errno);
    }
    ::close(fd);
    return std::nullopt;
  }
  WriteHolder(fd);
  return InstanceLock(fd);
}

}  // namespace storage
