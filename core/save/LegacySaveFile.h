#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace core {

// The save file that earlier versions left in the data folder. The game reads it when
// the preference "data" is empty and deletes it once a save has been written; it never
// writes it.
class LegacySaveFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 64u << 20;

  explicit LegacySaveFile(const std::filesystem::path& dataFolder);

  bool Exists() const;
  // The whole text; throws std::runtime_error naming the file when it cannot be read
  // or is larger than any save.
  std::string Read() const;
  // True when the file is gone afterwards.
  bool Delete() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace core
