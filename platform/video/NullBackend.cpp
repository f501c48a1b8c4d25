/*
 * Answers image size and pivot lookups from maps filled by the setters; a path that was never set
 * gives nullopt.
 */
#include "platform/video/NullBackend.h"

namespace video {

std::optional<PixelSize> NullBackend::ImageSize(std::string_view path) {
  auto it = sizes_.find(path);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

std::optional<engine::Vec2> NullBackend::ImagePivot(std::string_view path) {
  auto it = pivots_.find(path);
  if (it == pivots_.end()) return std::nullopt;
  return it->second;
}

}  // namespace video
