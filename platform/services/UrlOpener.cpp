/*
 * Walks the folders of a PATH value in order and stops at the first that holds an executable
 * kUrlOpener.
 */
#include "platform/services/UrlOpener.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace services {

bool UrlOpenerOnPath(std::string_view pathVariable) {
  std::error_code ec;
  size_t start = 0;
  while (start <= pathVariable.size()) {
    size_t end = pathVariable.find(':', start);
    if (end == std::string_view::npos) end = pathVariable.size();
    std::string_view folder = pathVariable.substr(start, end - start);
    if (!folder.empty()) {
      std::filesystem::path program = std::filesystem::path(folder) / kUrlOpener;
      // A folder can pass X_OK too, hence the file test first. With ec, a missing folder is no
      // match instead of an exception.
      if (std::filesystem::is_regular_file(program, ec) && access(program.c_str(), X_OK) == 0)
        return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace services
