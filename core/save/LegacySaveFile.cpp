/*
 * Finds, reads and deletes one file under the data folder; with an empty folder the path stays
 * empty and Exists is false.
 */
#include "core/save/LegacySaveFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tables/Consts.h"

namespace core {

LegacySaveFile::LegacySaveFile(const std::filesystem::path& dataFolder) {
  // Consts::path carries its own leading "/": it is appended to the folder's text.
  if (!dataFolder.empty()) path_ = dataFolder.string() + tables::Consts::path;
}

bool LegacySaveFile::Exists() const {
  // The error_code overload makes a failed query read as false instead of throwing.
  std::error_code ec;
  return !path_.empty() && std::filesystem::is_regular_file(path_, ec);
}

std::string LegacySaveFile::Read() const {
  std::error_code ec;
  auto size = std::filesystem::file_size(path_, ec);
  if (ec) throw std::runtime_error("cannot read the legacy save " + path_.string());
  if (size > kMaxBytes)
    throw std::runtime_error("the legacy save " + path_.string() + " is too large to be a save");
  // Inserting an empty stream buffer sets failbit on `text`, so without this return an empty file
  // would be reported as unreadable.
  if (size == 0) return {};
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf()))
    throw std::runtime_error("cannot read the legacy save " + path_.string());
  return text.str();
}

bool LegacySaveFile::Delete() const {
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  return !Exists();
}

}  // namespace core
