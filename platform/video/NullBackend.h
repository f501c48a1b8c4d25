#pragma once

#include <map>
#include <string>

#include "platform/video/RenderBackend.h"

namespace video {

// Draws nothing; keeps the last list so that headless tests can look at it.
class NullBackend : public RenderBackend {
 public:
  void Render(const DrawList& list) override {
    last_ = list;
    ++frames_;
  }
  std::optional<PixelSize> ImageSize(std::string_view path) override;
  std::optional<engine::Vec2> ImagePivot(std::string_view path) override;

  // Pretends an image of this size exists at the path.
  void SetImageSize(std::string path, PixelSize size) { sizes_[std::move(path)] = size; }
  // Pretends the image at the path is placed by this pivot (it needs a size as well).
  void SetImagePivot(std::string path, engine::Vec2 pivot) { pivots_[std::move(path)] = pivot; }
  const DrawList& last() const { return last_; }
  int frames() const { return frames_; }

 private:
  DrawList last_;
  int frames_ = 0;
  std::map<std::string, PixelSize, std::less<>> sizes_;
  std::map<std::string, engine::Vec2, std::less<>> pivots_;
};

}  // namespace video
