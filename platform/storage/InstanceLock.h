#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// One running program per data folder: the holder of a folder's lock is the only one
// that writes its files, so two copies of the game never race on one save. The lock is
// the operating system's on a file in the folder, so it goes with the process however
// that ends, and the file's text names the process that holds it.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The lock of an existing folder; none when another process holds it (`holder` then
  // says which, when it can tell) or when the lock file cannot be made (`error` says why).
  static std::optional<InstanceLock> Take(const std::filesystem::path& folder, std::string& holder,
                                          std::string& error);
  static std::filesystem::path LockFile(const std::filesystem::path& folder);

  bool held() const { return fd_ >= 0; }

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace storage
