/*
 * Runs the real text layout against a 16 x 16 software surface, so measuring needs no window.
 */
#include "platform/video/TextMeasure.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace video {

TextMeasure::TextMeasure(FontFiles files) {
  ttf_ = TTF_Init() == 0;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  ready_ = ttf_ && renderer_ && !files.latin.empty() && !files.korean.empty();
  if (renderer_) text_ = std::make_unique<TextRenderer>(renderer_, std::move(files));
}

TextMeasure::~TextMeasure() {
  // The text renderer goes first: its destructor frees textures and closes fonts, which needs the
  // renderer and SDL_ttf still up.
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (ttf_) TTF_Quit();
}

TextRenderer::Extent TextMeasure::Measure(const DrawItem& item) {
  return text_ ? text_->Measure(item) : TextRenderer::Extent{};
}

}  // namespace video
