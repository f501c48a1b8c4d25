#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/video/RenderBackend.h"
#include "platform/video/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace video {

// Sprite images by resource path, loaded once through SDL2_image, and the white
// placeholder shapes that stand in for missing ones. Owns every texture it hands
// out; they die with the cache, which must go before the renderer.
class TextureCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  TextureCache(SDL_Renderer* renderer, std::filesystem::path artRoot);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when there is no readable file for the path (remembered, not retried).
  const Texture* Image(std::string_view path);
  // A white placeholder shape drawn at exactly this size, so that it is copied
  // without scaling; very large ones come from one shared size and are scaled.
  // The colour and its opacity are baked in: a tinted or faded copy is far slower in
  // the software renderer than one that blends the texture's own alpha.
  const Texture& Shape(PlaceholderShape shape, int w, int h, engine::Color tint);
  // Drops the shapes that were not drawn for a while.
  void EndFrame();
  std::optional<PixelSize> ImageSize(std::string_view path);

  // The file a path resolves to: the path with .png or .jpg under the art folder,
  // or the path itself when it names an extension. Empty when none exists or there
  // is no art folder.
  static std::filesystem::path Resolve(const std::filesystem::path& artRoot, std::string_view path);

 private:
  struct CachedShape {
    Texture texture;
    int64_t lastUsed = 0;
  };
  Texture MakeShape(PlaceholderShape shape, int w, int h, uint32_t argb);

  SDL_Renderer* renderer_;
  std::filesystem::path artRoot_;
  std::map<std::string, std::optional<Texture>, std::less<>> images_;
  std::map<std::tuple<PlaceholderShape, int, int, uint32_t>, CachedShape> shapes_;
  int64_t frame_ = 0;
};

}  // namespace video
