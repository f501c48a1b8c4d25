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

  // Pretends an image of this size exists at the path.
  void SetImageSize(std::string path, PixelSize size) { sizes_[std::move(path)] = size; }
  const DrawList& last() const { return last_; }
  int frames() const { return frames_; }

 private:
  DrawList last_;
  int frames_ = 0;
  std::map<std::string, PixelSize, std::less<>> sizes_;
};

}  // namespace video
