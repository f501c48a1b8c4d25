#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/video/DrawList.h"

namespace video {

struct PixelSize {
  int w = 0, h = 0;
};

// Where a draw list ends up. Game code never sees a backend: it sets sprite and
// widget state, and the frame's draw phase hands the resulting list to one.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(const DrawList& list) = 0;
  // The canvas-pixel size of a sprite's image; none when it is missing or unreadable.
  virtual std::optional<PixelSize> ImageSize(std::string_view path) = 0;
  // The point an image stands on when its art places it by a pivot, as a fraction of
  // the image from its bottom-left corner; none for images that fill their box.
  virtual std::optional<engine::Vec2> ImagePivot(std::string_view) { return std::nullopt; }
  // Whether what is drawn can be seen; while it cannot, the frame's drawing is skipped
  // and everything else goes on.
  virtual bool Showing() const { return true; }
};

}  // namespace video
