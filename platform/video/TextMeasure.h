#pragma once

#include <memory>

#include "platform/video/DrawList.h"
#include "platform/video/FontFiles.h"
#include "platform/video/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace video {

// Measures text items as the window would draw them, with no window: the same
// faces, sizes and line breaks, set on a small surface in memory. For checking that
// texts fit the boxes they are drawn in.
class TextMeasure {
 public:
  explicit TextMeasure(FontFiles files = FontFiles::Installed());
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Whether text can be set at all (SDL_ttf started and both faces found).
  bool ready() const { return ready_; }
  TextRenderer::Extent Measure(const DrawItem& item);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextRenderer> text_;
  bool ttf_ = false;
  bool ready_ = false;
};

}  // namespace video
