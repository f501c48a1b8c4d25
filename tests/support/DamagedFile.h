#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/SqlitePreferences.h"

namespace testing_support {

// Overwrites the pages first to last (counted from 1, as SQLite counts them) of a
// closed database file with 0xFF bytes, as a failing disk leaves them; pages past the
// end of the file are left alone.
inline void DamagePages(const std::filesystem::path& file, int first, int last,
                        int pageSize = 4096) {
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
  std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
  if (!io) throw std::runtime_error("cannot open " + file.string());
  const std::string garbage(static_cast<size_t>(pageSize), '\xFF');
  for (int page = first; page <= last; ++page) {
    std::streamoff at = static_cast<std::streamoff>(page - 1) * pageSize;
    if (at + pageSize > size) break;
    io.seekp(at);
    io.write(garbage.data(), pageSize);
  }
}

// The whole content of a file, to show that it has not changed.
inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The ways a preferences file holds a save that cannot be read back: each spoils
// the closed file's "data" in place.
struct SpoiledSave {
  const char* name;
  std::function<void(const std::filesystem::path& file)> spoil;
};
inline std::vector<SpoiledSave> SpoiledSaves() {
  return {
      {"a value of another kind",
       [](const std::filesystem::path& file) {
         storage::SqlitePreferences::Open(file)->SetInt("data", 5);
       }},
      // A save of 100 KB or more lies on pages of its own past the first four.
      {"damaged pages", [](const std::filesystem::path& file) { DamagePages(file, 5, 20); }},
  };
}

}  // namespace testing_support
