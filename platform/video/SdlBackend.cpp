#include "platform/video/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/video/Screen.h"
#include "platform/video/TextRenderer.h"
#include "platform/video/TextureCache.h"

namespace video {
namespace {

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Rect Pixels(const DrawRect& r) {
  int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
  return {x, y, static_cast<int>(std::ceil(r.Right())) - x,
          static_cast<int>(std::ceil(r.Bottom())) - y};
}

// The part of a texture a filled image shows, and the matching part of its rectangle.
void SourceAndDestination(const DrawItem& item, int tw, int th, SDL_Rect& src, SDL_FRect& dst) {
  const DrawRect& s = item.source;
  src = {static_cast<int>(std::lround(s.x * tw)), static_cast<int>(std::lround(s.y * th)),
         std::max(1, static_cast<int>(std::lround(s.w * tw))),
         std::max(1, static_cast<int>(std::lround(s.h * th)))};
  dst = {item.rect.x + s.x * item.rect.w, item.rect.y + s.y * item.rect.h, s.w * item.rect.w,
         s.h * item.rect.h};
}

// Where a picture lands on whole pixels. Within a pixel of its own size (world art is
// drawn at the camera's pixels a unit) it keeps its size, so the renderer copies it
// unscaled, which is far cheaper; filling pictures are made a pixel wider for it, so
// that a row of them still meets. Otherwise its edges are rounded alike, so pictures
// that meet meet without a gap.
SDL_Rect OnPixels(const SDL_FRect& dst, const SDL_Rect& src) {
  const int left = static_cast<int>(std::lround(dst.x)), top = static_cast<int>(std::lround(dst.y));
  if (std::fabs(dst.w - static_cast<float>(src.w)) <= 1 &&
      std::fabs(dst.h - static_cast<float>(src.h)) <= 1)
    return {left, top, src.w, src.h};
  return {left, top, static_cast<int>(std::lround(dst.x + dst.w)) - left,
          static_cast<int>(std::lround(dst.y + dst.h)) - top};
}

// A tiling frame: copies of it in rows and columns over the rectangle, cut where the
// rectangle ends. Each copy keeps the frame's pixels: world art is drawn at the pixels a
// unit the camera shows, so that is its own size in the world.
void DrawTiled(SDL_Renderer* r, const DrawItem& item, const TextureCache::Picture& p) {
  const DrawRect& box = item.rect;
  if (box.w <= 0 || box.h <= 0 || p.w <= 0 || p.h <= 0) return;
  const int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
  const int right = static_cast<int>(std::lround(box.Right()));
  const int bottom = static_cast<int>(std::lround(box.Bottom()));
  for (int y = top; y < bottom; y += p.h)
    for (int x = left; x < right; x += p.w) {
      const int w = std::min(right - x, p.w), h = std::min(bottom - y, p.h);
      SDL_Rect src{p.x, p.y, w, h};
      SDL_Rect dst{x, y, w, h};
      SDL_RenderCopy(r, p.texture.texture, &src, &dst);
    }
}

// A repeating frame: copies of it side by side along the rectangle, each scaled to the
// rectangle's height, the last one cut where the rectangle ends. Copies meet on whole
// pixels, as neighbouring rectangles do, so no seam shows between them.
void DrawRepeated(SDL_Renderer* r, const DrawItem& item, const TextureCache::Picture& p) {
  const DrawRect& box = item.rect;
  if (box.w <= 0 || box.h <= 0 || p.h <= 0) return;
  const int top = static_cast<int>(std::lround(box.y));
  const int height = static_cast<int>(std::lround(box.Bottom())) - top;
  // Whole pixels a copy: at the frame's own height, its own width, copied unscaled.
  const int tile =
      std::max(1, std::abs(height - p.h) <= 1
                      ? p.w
                      : static_cast<int>(std::lround(static_cast<float>(height) * p.w / p.h)));
  const int right = static_cast<int>(std::lround(box.Right()));
  for (int left = static_cast<int>(std::lround(box.x)); left < right; left += tile) {
    const int part = std::min(tile, right - left);
    SDL_Rect src{p.x, p.y, std::max(1, static_cast<int>(std::lround(1.0 * p.w * part / tile))),
                 p.h};
    SDL_Rect dst{left, top, part, height};
    SDL_RenderCopy(r, p.texture.texture, &src, &dst);
  }
}

// A sliced frame: the corners keep their canvas size, the edges stretch one way and
// the middle both; a rectangle smaller than the corners shrinks them alike.
void DrawSliced(SDL_Renderer* r, const DrawItem& item, const TextureCache::Picture& p) {
  const DrawRect& box = item.rect;
  const float left = p.slice[0] / p.scale, top = p.slice[1] / p.scale;
  const float right = p.slice[2] / p.scale, bottom = p.slice[3] / p.scale;
  const float shrink =
      std::min({1.0f, box.w / std::max(1.0f, left + right), box.h / std::max(1.0f, top + bottom)});
  auto px = [](float v) { return static_cast<int>(std::lround(v)); };
  const std::array<int, 4> sx = {0, p.slice[0], p.w - p.slice[2], p.w};
  const std::array<int, 4> sy = {0, p.slice[1], p.h - p.slice[3], p.h};
  const std::array<int, 4> dx = {px(box.x), px(box.x + left * shrink),
                                 px(box.Right() - right * shrink), px(box.Right())};
  const std::array<int, 4> dy = {px(box.y), px(box.y + top * shrink),
                                 px(box.Bottom() - bottom * shrink), px(box.Bottom())};
  for (size_t row = 0; row < 3; ++row)
    for (size_t col = 0; col < 3; ++col) {
      SDL_Rect src{p.x + sx[col], p.y + sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
        SDL_RenderCopy(r, p.texture.texture, &src, &dst);
    }
}

// SDL's stand-ins for a display, which show nothing: SDL falls back on them when the
// display it was pointed at cannot be reached.
bool IsStandInDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether SDL_VIDEODRIVER (a driver name or a comma-separated list) names `driver`.
bool Requested(const char* driver) {
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!wanted || !driver) return false;
  std::string list = std::string(",") + wanted + ",";
  return list.find(std::string(",") + driver + ",") != std::string::npos;
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
  bool enter =
      key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (!backend->Init(options, error)) return nullptr;
  return backend;
}

bool SdlBackend::Init(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  videoUp_ = true;
  if (const char* driver = SDL_GetCurrentVideoDriver();
      IsStandInDriver(driver) && !Requested(driver)) {
    error = std::string("SDL reached no display and could only give its ") + driver +
            " window, which shows nothing";
    return false;
  }
  // The phone's screen never sleeps while the game runs; neither does the desktop's.
  SDL_DisableScreenSaver();
  imageUp_ = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ttfUp_ = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A software renderer draws into the window's own pixels; without this SDL would
  // hand them to OpenGL each frame, which under a virtual display is slower still.
  if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_ && !options.software)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  // The canvas keeps its size and aspect; SDL scales it and letterboxes the window.
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  textures_ = std::make_unique<TextureCache>(renderer_, options.artRoot);
  text_ = std::make_unique<TextRenderer>(renderer_, options.fonts);
  return true;
}

SdlBackend::~SdlBackend() {
  text_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttfUp_) TTF_Quit();
  if (imageUp_) IMG_Quit();
  if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t SdlBackend::windowId() const {
  return SDL_GetWindowID(window_);
}

void SdlBackend::CanvasToWindow(float x, float y, int& wx, int& wy) const {
  SDL_RenderLogicalToWindow(renderer_, x, y, &wx, &wy);
}

size_t SdlBackend::cachedTextTextures() const {
  return text_->cachedTextures();
}

std::optional<PixelSize> SdlBackend::ImageSize(std::string_view path) {
  return textures_->ImageSize(path);
}

std::optional<engine::Vec2> SdlBackend::ImagePivot(std::string_view path) {
  return textures_->ImagePivot(path);
}

bool SdlBackend::Showing() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlBackend::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || !IsFullscreenKey(event.key)) return false;
  if (event.key.repeat == 0) ToggleFullscreen();
  return true;
}

void SdlBackend::ToggleFullscreen() {
  // The desktop's own mode: no mode switch, and the canvas is letterboxed as in a window.
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

float SdlBackend::density() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return std::max(sx, 0.01f);
}

void SdlBackend::Render(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  engine::Color bg = list.clearColor;
  // The canvas in its background colour; black bars around it when the window's
  // aspect differs (clearing clears the whole window, bars included).
  int ww = 0, wh = 0, cx = 0, cy = 0;
  SDL_GetRendererOutputSize(renderer_, &ww, &wh);
  CanvasToWindow(kScreenWidth, kScreenHeight, cx, cy);
  bool letterboxed = cx < ww || cy < wh;
  if (letterboxed) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  if (letterboxed) {
    SDL_Rect canvas{0, 0, kScreenWidth, kScreenHeight};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &canvas);
  } else {
    SDL_RenderClear(renderer_);
  }
  text_->SetDensity(density());
  for (const DrawItem& item : list.items()) DrawItemOf(item);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (wantScreenshot_) Capture();
  SDL_RenderPresent(renderer_);
  text_->EndFrame();
  textures_->EndFrame();
}

void SdlBackend::DrawItemOf(const DrawItem& item) {
  if (item.clip) {
    SDL_Rect clip = Pixels(*item.clip);
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  switch (item.kind) {
    case DrawKind::Rect:
      DrawRectItem(item);
      break;
    case DrawKind::Sprite:
      DrawSprite(item);
      break;
    case DrawKind::Text:
      text_->Draw(item);
      break;
  }
}

void SdlBackend::DrawRectItem(const DrawItem& item) {
  const engine::Color& c = item.color;
  const DrawRect& s = item.source;
  DrawRect part{item.rect.x + s.x * item.rect.w, item.rect.y + s.y * item.rect.h, s.w * item.rect.w,
                s.h * item.rect.h};
  SDL_Rect r = Pixels(part);
  // Blended even when opaque: SDL's plain fill writes past the cache, and what is
  // drawn over the widget next then reads from memory, which costs more.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderFillRect(renderer_, &r);
}

void SdlBackend::DrawSprite(const DrawItem& item) {
  const TextureCache::Picture* p = textures_->Image(item.sprite.path);
  if (!p) {
    DrawPlaceholder(item);
    return;
  }
  SDL_Texture* t = p->texture.texture;
  SDL_SetTextureColorMod(t, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(t, Byte(item.color.a));
  // An opaque picture shown fully opaque is copied plainly: a blend of every pixel
  // costs the software renderer far more, and large pieces of ground are opaque.
  const bool plain = p->opaque && Byte(item.color.a) == 255;
  SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const bool whole = item.source == DrawRect{0, 0, 1, 1};
  if (whole && p->place == FramePlace::Repeat) return DrawRepeated(renderer_, item, *p);
  if (whole && p->place == FramePlace::Tile) return DrawTiled(renderer_, item, *p);
  if (whole && p->place == FramePlace::Slice) return DrawSliced(renderer_, item, *p);
  SDL_Rect src;
  SDL_FRect dst;
  SourceAndDestination(item, p->w, p->h, src, dst);
  src.x += p->x;
  src.y += p->y;
  const SDL_Rect at = OnPixels(dst, src);
  if (item.flipX)
    SDL_RenderCopyEx(renderer_, t, &src, &at, 0, nullptr, SDL_FLIP_HORIZONTAL);
  else
    SDL_RenderCopy(renderer_, t, &src, &at);
}

void SdlBackend::DrawPlaceholder(const DrawItem& item) {
  // Shapes are made at the drawn size and copied whole-pixel, which keeps the
  // software renderer on its fast path; they are symmetric, so never flipped.
  SDL_Rect full = Pixels(item.rect);
  engine::Color c = Modulate(item.sprite.placeholderColor, item.color);
  const TextureCache::Texture& shape = textures_->Shape(item.sprite.shape, full.w, full.h, c);
  if (!shape.texture) return;
  // The shape carries its opacity. An opaque box covers every pixel of its rectangle:
  // copied plainly, a large one (ground strips, background layers) costs no blend.
  const bool opaque = item.sprite.shape == PlaceholderShape::Box && Byte(c.a) == 255;
  SDL_SetTextureBlendMode(shape.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (shape.w == full.w && shape.h == full.h) {
    const DrawRect& s = item.source;
    SDL_Rect src{
        static_cast<int>(std::lround(s.x * full.w)), static_cast<int>(std::lround(s.y * full.h)),
        static_cast<int>(std::lround(s.w * full.w)), static_cast<int>(std::lround(s.h * full.h))};
    SDL_Rect dst{full.x + src.x, full.y + src.y, src.w, src.h};
    SDL_RenderCopy(renderer_, shape.texture, &src, &dst);
  } else {
    SDL_Rect src;
    SDL_FRect dst;
    SourceAndDestination(item, shape.w, shape.h, src, dst);
    SDL_RenderCopyF(renderer_, shape.texture, &src, &dst);
  }
  const std::string label = item.sprite.PlaceholderLabel();
  if (label.find_first_not_of(' ') == std::string::npos) return;  // a blank label: no text
  // Dark letters on a light tint, light ones on a dark tint.
  float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  engine::Color ink =
      luminance > 0.55f ? engine::Color{0.08f, 0.08f, 0.1f, c.a} : engine::Color{1, 1, 1, c.a};
  // Round shapes leave less room for the label than a box.
  DrawRect box = item.rect;
  if (item.sprite.shape != PlaceholderShape::Box) {
    float inset = item.sprite.shape == PlaceholderShape::Diamond ? 0.22f : 0.12f;
    box = {box.x + box.w * inset, box.y + box.h * inset, box.w * (1 - 2 * inset),
           box.h * (1 - 2 * inset)};
  }
  text_->DrawLabel(label, box, ink);
}

void SdlBackend::Capture() {
  wantScreenshot_ = false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  Screenshot shot;
  shot.w = static_cast<int>(std::lround(viewport.w * sx));
  shot.h = static_cast<int>(std::lround(viewport.h * sy));
  shot.pixels.resize(static_cast<size_t>(shot.w) * shot.h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(),
                           shot.w * 4) != 0)
    return;
  screenshot_ = std::move(shot);
}

std::optional<Screenshot> SdlBackend::TakeScreenshot() {
  auto shot = std::move(screenshot_);
  screenshot_.reset();
  return shot;
}

}  // namespace video
