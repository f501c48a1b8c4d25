#include "platform/video/NullBackend.h"

namespace video {

std::optional<PixelSize> NullBackend::ImageSize(std::string_view path) {
  auto it = sizes_.find(path);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace video
