#include "platform/video/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

namespace video {
namespace {

constexpr int kShapeSize = 128;
constexpr float kBorder = 6;

// Coverage of a pixel by the shape, and whether it lies in the shape's border band.
struct ShapeSample {
  bool inside = false;
  bool border = false;
};

ShapeSample SampleShape(PlaceholderShape shape, float x, float y) {
  float c = kShapeSize / 2.0f, dx = std::fabs(x - c), dy = std::fabs(y - c);
  float edge = 0;  // distance to the outline, negative outside
  switch (shape) {
    case PlaceholderShape::Box:
      edge = std::min(c - dx, c - dy);
      break;
    case PlaceholderShape::Circle:
      edge = c - std::sqrt(dx * dx + dy * dy);
      break;
    case PlaceholderShape::Diamond:
      edge = (c - dx - dy) / std::sqrt(2.0f);
      break;
  }
  return {edge >= 0, edge >= 0 && edge < kBorder};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path artRoot)
    : renderer_(renderer), artRoot_(std::move(artRoot)) {}

TextureCache::~TextureCache() {
  for (auto& [path, entry] : images_)
    if (entry) SDL_DestroyTexture(entry->texture);
  for (auto& [shape, t] : shapes_) SDL_DestroyTexture(t.texture);
}

std::filesystem::path TextureCache::Resolve(const std::filesystem::path& artRoot,
                                            std::string_view path) {
  std::error_code ec;
  std::filesystem::path relative(path);
  if (relative.has_extension() && std::filesystem::is_regular_file(artRoot / relative, ec))
    return artRoot / relative;
  for (const char* ext : {".png", ".jpg"}) {
    std::filesystem::path candidate = artRoot / (std::string(path) + ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

const TextureCache::Texture* TextureCache::Image(std::string_view path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Texture> loaded;
  std::filesystem::path file = Resolve(artRoot_, path);
  if (!file.empty()) {
    if (SDL_Texture* t = IMG_LoadTexture(renderer_, file.c_str())) {
      Texture entry{t, 0, 0};
      SDL_QueryTexture(t, nullptr, nullptr, &entry.w, &entry.h);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      loaded = entry;
    } else {
      // A broken file is drawn as a placeholder like a missing one, but said once.
      std::fprintf(stderr, "video: cannot read image %s (%s); drawing a placeholder\n",
                   file.c_str(), IMG_GetError());
    }
  }
  auto [pos, added] = images_.emplace(std::string(path), loaded);
  return pos->second ? &*pos->second : nullptr;
}

std::optional<PixelSize> TextureCache::ImageSize(std::string_view path) {
  const Texture* t = Image(path);
  if (!t) return std::nullopt;
  return PixelSize{t->w, t->h};
}

const TextureCache::Texture& TextureCache::Shape(PlaceholderShape shape) {
  auto it = shapes_.find(shape);
  if (it == shapes_.end()) it = shapes_.emplace(shape, MakeShape(shape)).first;
  return it->second;
}

TextureCache::Texture TextureCache::MakeShape(PlaceholderShape shape) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kShapeSize, kShapeSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return {};
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  int pitch = surface->pitch / 4;
  for (int y = 0; y < kShapeSize; ++y)
    for (int x = 0; x < kShapeSize; ++x) {
      ShapeSample s = SampleShape(shape, x + 0.5f, y + 0.5f);
      // White inside and a darker border, so that a tint keeps an outline.
      Uint32 value = !s.inside ? 0x00000000u : s.border ? 0xFF8C8C8Cu : 0xFFFFFFFFu;
      pixels[y * pitch + x] = value;
    }
  Texture t{SDL_CreateTextureFromSurface(renderer_, surface), kShapeSize, kShapeSize};
  SDL_FreeSurface(surface);
  if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace video
