/*
 * Builds sprites from a path and derives the short text their placeholders show.
 */
#include "platform/video/Sprite.h"

#include "platform/video/Utf8.h"

namespace video {

Sprite Sprite::FromPath(std::string path, engine::Color placeholder) {
  Sprite s;
  s.path = std::move(path);
  s.placeholderColor = placeholder;
  return s;
}

std::string Sprite::PlaceholderLabel() const {
  std::string_view source = label;
  if (source.empty()) {
    source = path;
    // Without a slash the whole path is used; "Item/1000001" gives "1000001".
    if (auto slash = source.find_last_of('/'); slash != std::string_view::npos)
      source = source.substr(slash + 1);
  }
  return std::string(FirstCodePoints(source, kLabelLength));
}

}  // namespace video
