/*
 * Finds pictures by resource path and makes placeholder shapes, keeping both as SDL textures. A
 * lookup tries the cache, then a file in the art folder, then a frame of the atlas, and remembers
 * the outcome even when nothing was found. Frames share the texture of their sheet, which is
 * loaded at its first use. Pictures and sheets stay until the cache is destroyed, while shapes
 * left unused are freed by EndFrame, whose counter gives their age.
 */
#include "platform/video/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/logging/Log.h"

namespace video {
namespace {

// Beyond this many pixels (or this width or height times four), shapes are scaled
// from one of a quarter of this size; a long thin strip is still made at its size.
constexpr int kLargeShape = 512;
constexpr int64_t kEvictEvery = 120;
constexpr int64_t kKeepUnused = 600;

// Coverage of a pixel by the shape, and whether it lies in the shape's border band.
struct ShapeSample {
  bool inside = false;
  bool border = false;
};

// x and y from -1 to 1 across the shape; border is the band's width in those units.
ShapeSample SampleShape(PlaceholderShape shape, float x, float y, float border) {
  // The shapes are symmetric in both axes, so one quarter stands for all four.
  float dx = std::fabs(x), dy = std::fabs(y);
  float c = 1;
  float edge = 0;  // distance to the outline, negative outside
  switch (shape) {
    case PlaceholderShape::Box:
      edge = std::min(c - dx, c - dy);
      break;
    case PlaceholderShape::Circle:
      edge = c - std::sqrt(dx * dx + dy * dy);
      break;
    case PlaceholderShape::Diamond:
      // The square root makes this the true distance to the slanted side: at x = y = 0.25 it is
      // 0.5 / 1.414, about 0.354.
      edge = (c - dx - dy) / std::sqrt(2.0f);
      break;
  }
  return {edge >= 0, edge >= 0 && edge < border};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path artRoot)
    : renderer_(renderer), artRoot_(std::move(artRoot)) {
  std::error_code ec;
  const std::filesystem::path index = artRoot_ / ArtAtlas::kIndexName;
  // Without an index the atlas stays empty and there are no sheet slots. The error code keeps a
  // failing file check from throwing.
  if (artRoot_.empty() || !std::filesystem::is_regular_file(index, ec)) return;
  std::string error;
  atlas_ = ArtAtlas::Read(index, error);
  if (!error.empty())
    logging::Warn("video", "{}; sprites without their own file are placeholders", error);
  for (const std::string& problem : atlas_.Problems())
    logging::Warn("video", "{}: {}", index.string(), problem);
  // One empty slot per sheet; Sheet fills it when a frame first needs it.
  sheets_.resize(atlas_.sheets().size());
  sheetTried_.resize(atlas_.sheets().size());
}

TextureCache::~TextureCache() {
  // A sheet's pictures share its texture, which is freed once, with the sheets.
  for (auto& [path, entry] : images_)
    if (entry && entry->texture.texture && !entry->fromSheet)
      SDL_DestroyTexture(entry->texture.texture);
  for (auto& sheet : sheets_)
    if (sheet) SDL_DestroyTexture(sheet->texture);
  // Like the loops above, this needs the renderer still alive.
  for (auto& [key, s] : shapes_) SDL_DestroyTexture(s.texture.texture);
}

std::filesystem::path TextureCache::Resolve(const std::filesystem::path& artRoot,
                                            std::string_view path) {
  std::error_code ec;
  std::filesystem::path relative(path);
  // Resource paths name files inside the art folder, never beside or above it.
  if (artRoot.empty() || relative.empty() || relative.is_absolute()) return {};
  // Checked part by part, so "a/../b" is refused too, though it would stay inside.
  for (const auto& part : relative)
    if (part == "..") return {};
  if (relative.has_extension() && std::filesystem::is_regular_file(artRoot / relative, ec))
    return artRoot / relative;
  for (const char* ext : {".png", ".jpg"}) {
    // The extension is appended and does not replace one, so a dot in a name does no harm:
    // "Item/1.5" tries "Item/1.5.png". With both kinds present, the png wins.
    std::filesystem::path candidate = artRoot / (std::string(path) + ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

const TextureCache::Picture* TextureCache::Image(std::string_view path) {
  auto it = images_.find(path);
  // An entry that holds nothing is a known miss: it returns null with no new search and no second
  // warning.
  if (it != images_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Picture> loaded;
  // A file of its own comes first, so that a drawn picture replaces a generated frame.
  if (std::filesystem::path file = Resolve(artRoot_, path); !file.empty())
    loaded = LoadFile(file);
  else if (const AtlasFrame* frame = atlas_.Find(path))
    loaded = LoadFrame(*frame);
  else if (!artRoot_.empty())
    logging::Warn("video", "no art for {}; drawing a placeholder", path);
  auto [pos, added] = images_.emplace(std::string(path), loaded);
  return pos->second ? &*pos->second : nullptr;
}

std::optional<TextureCache::Picture> TextureCache::LoadFile(const std::filesystem::path& file) {
  SDL_Texture* t = IMG_LoadTexture(renderer_, file.c_str());
  if (!t) {
    // A broken file is drawn as a placeholder like a missing one, but said once.
    logging::Warn("video", "cannot read image {} ({}); drawing a placeholder", file.string(),
                  IMG_GetError());
    return std::nullopt;
  }
  Picture p;
  p.texture.texture = t;
  SDL_QueryTexture(t, nullptr, nullptr, &p.texture.w, &p.texture.h);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  p.w = p.texture.w;
  p.h = p.texture.h;
  // A plain file carries no pivot, so it gets its middle.
  p.pivot = {p.w / 2.0f, p.h / 2.0f};
  return p;
}

const TextureCache::Texture* TextureCache::Sheet(int index) {
  const size_t i = static_cast<size_t>(index);
  // A negative index turns into a huge size_t, so this one test covers both ends.
  if (i >= sheets_.size()) return nullptr;
  if (!sheetTried_[i]) {
    // Marked before loading, so an unreadable sheet is tried and reported once, not for each of
    // its frames.
    sheetTried_[i] = true;
    const std::filesystem::path file = artRoot_ / atlas_.sheets()[i].file;
    if (SDL_Texture* t = IMG_LoadTexture(renderer_, file.c_str())) {
      Texture sheet{t, 0, 0};
      SDL_QueryTexture(t, nullptr, nullptr, &sheet.w, &sheet.h);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      sheets_[i] = sheet;
    } else {
      logging::Warn("video", "cannot read sprite sheet {} ({}); its sprites are placeholders",
                    file.string(), IMG_GetError());
    }
  }
  return sheets_[i] ? &*sheets_[i] : nullptr;
}

std::optional<TextureCache::Picture> TextureCache::LoadFrame(const AtlasFrame& frame) {
  const Texture* sheet = Sheet(frame.sheet);
  if (!sheet) return std::nullopt;
  Picture p;
  // Copies the handle, not the pixels. The fromSheet mark keeps the destructor from freeing the
  // shared texture once per frame.
  p.texture = *sheet;
  p.fromSheet = true;
  p.x = frame.x;
  p.y = frame.y;
  p.w = frame.w;
  p.h = frame.h;
  p.scale = atlas_.SheetOf(frame).scale;
  p.place = frame.place;
  p.pivot = {frame.pivotX, frame.pivotY};
  p.slice = frame.slice;
  p.opaque = frame.opaque;
  return p;
}

std::optional<PixelSize> TextureCache::ImageSize(std::string_view path) {
  const Picture* p = Image(path);
  if (!p) return std::nullopt;
  // Divides the sheet's scale out again: a frame 200 pixels wide at scale 2 reports 100.
  return PixelSize{static_cast<int>(std::lround(static_cast<float>(p->w) / p->scale)),
                   static_cast<int>(std::lround(static_cast<float>(p->h) / p->scale))};
}

std::optional<engine::Vec2> TextureCache::ImagePivot(std::string_view path) {
  const Picture* p = Image(path);
  if (!p || p->place != FramePlace::Pivot || p->w <= 0 || p->h <= 0) return std::nullopt;
  // The pivot in pixels becomes a fraction with y turned over: (50, 150) in a frame of 100 x 200
  // gives (0.5, 0.25). The test above rules out a division by zero.
  return engine::Vec2{p->pivot.x / static_cast<float>(p->w),
                      1 - p->pivot.y / static_cast<float>(p->h)};
}

const TextureCache::Texture& TextureCache::Shape(PlaceholderShape shape, int w, int h,
                                                 engine::Color tint) {
  w = std::max(1, w);
  h = std::max(1, h);
  // The result can then differ from the size asked for: 600 x 600 is more than 512 x 512 pixels
  // and comes back as 128 x 128, while 2000 x 10 is made as asked.
  if (w * h > kLargeShape * kLargeShape || w > 4 * kLargeShape || h > 4 * kLargeShape)
    w = h = kLargeShape / 4;
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  // The opacity in steps of 8, so that a fade makes a few dozen shapes, not hundreds.
  uint32_t alpha = byte(tint.a);
  // 203 becomes 200, and the lowest step is 8. 255 is left alone, as rounding would make a solid
  // shape slightly transparent at 248.
  if (alpha != 255) alpha = std::max(8u, alpha & ~7u);
  uint32_t argb = alpha << 24 | byte(tint.r) << 16 | byte(tint.g) << 8 | byte(tint.b);
  auto key = std::make_tuple(shape, w, h, argb);
  auto it = shapes_.find(key);
  if (it == shapes_.end())
    it = shapes_.emplace(key, CachedShape{MakeShape(shape, w, h, argb)}).first;
  // Renews the shape's age on every use; the returned reference holds until EndFrame evicts the
  // entry.
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextureCache::EndFrame() {
  if (++frame_ % kEvictEvery != 0) return;
  auto evict = [this](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.lastUsed > kKeepUnused) {
        SDL_DestroyTexture(it->second.texture.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  evict(shapes_);
}

TextureCache::Texture TextureCache::MakeShape(PlaceholderShape shape, int w, int h, uint32_t argb) {
  const uint32_t rgb = argb & 0xFFFFFFu, alpha = argb & 0xFF000000u;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The empty result is cached like any other, so a caller of Shape can receive a null texture.
  if (!surface) return {};
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  int pitch = surface->pitch / 4;
  // A darker border of about 3 pixels, whatever the size.
  auto darker = [&](int shift) { return ((rgb >> shift & 0xFF) * 55 / 100) << shift; };
  // Each channel is taken to 55 percent: 200 becomes 110.
  uint32_t edge = darker(16) | darker(8) | darker(0);
  // The shape spans 2 units, so 6 / side is 3 pixels: a side of 60 gives 0.1. The limits take over
  // below 12 pixels and above 150, where the band grows with the shape: at 300 it is 6 pixels.
  float border = std::clamp(6.0f / std::min(w, h), 0.04f, 0.5f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Sampling at pixel centres keeps the shape symmetric: a width of 4 gives x at -0.75, -0.25,
      // 0.25 and 0.75.
      ShapeSample s = SampleShape(shape, (x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1, border);
      pixels[y * pitch + x] = !s.inside ? 0x00000000u : alpha | (s.border ? edge : rgb);
    }
  Texture t{SDL_CreateTextureFromSurface(renderer_, surface), w, h};
  SDL_FreeSurface(surface);
  if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace video
