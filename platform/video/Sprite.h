#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace video {

enum class PlaceholderShape { Box, Circle, Diamond };

// A sprite by resource path under the art folder ("Item/1000001" loads
// Item/1000001.png there, or else the frame of that name in the folder's atlas).
// When neither exists, a placeholder is drawn instead: the shape in the placeholder
// colour with a short label, so the game stays playable with no art at all.
struct Sprite {
  std::string path;
  engine::Color placeholderColor{0.6f, 0.6f, 0.6f, 1};
  std::string label;  // empty: made from the last part of the path
  PlaceholderShape shape = PlaceholderShape::Box;

  bool empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;

  static Sprite FromPath(std::string path, engine::Color placeholder = {0.6f, 0.6f, 0.6f, 1});
  // The label the placeholder shows: the given one, or the last part of the path,
  // at most kLabelLength characters.
  std::string PlaceholderLabel() const;

  static constexpr size_t kLabelLength = 8;
};

}  // namespace video
