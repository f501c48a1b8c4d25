#include "platform/services/LocalPage.h"

#include "platform/services/WebAddress.h"

namespace services {

std::optional<std::string> LocalPageUrl(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(file, ec);
  if (ec || !std::filesystem::is_regular_file(real, ec) || real.extension() != ".html")
    return std::nullopt;
  return "file://" + PercentEncode(real.string(), "/");
}

}  // namespace services
