#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/video/ArtAtlas.h"
#include "platform/video/RenderBackend.h"
#include "platform/video/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace video {

// Sprite images by resource path, loaded once through SDL2_image, and the white
// placeholder shapes that stand in for missing ones. A path is a file of the art
// folder (with .png or .jpg) or else a frame of the folder's atlas, whose sheets load
// on first use. Owns every texture it hands out; they die with the cache, which must
// go before the renderer.
class TextureCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // the picture's pixels: a frame's, or the whole texture's
  };
  // A sprite's picture: a whole image file, or one frame of a sheet.
  struct Picture {
    Texture texture;   // the file's or the sheet's
    int x = 0, y = 0;  // where the picture lies in it
    int w = 0, h = 0;
    float scale = 1;  // texture pixels per canvas pixel
    FramePlace place = FramePlace::Fill;
    engine::Vec2 pivot;  // frame pixels from the top-left corner
    std::array<int, 4> slice{};
    bool fromSheet = false;  // the texture belongs to the sheet, not to this picture
    bool opaque = false;     // every pixel fully opaque
  };

  TextureCache(SDL_Renderer* renderer, std::filesystem::path artRoot);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the path has no readable file and no frame (remembered, not retried);
  // with an art folder, the missing path is reported once.
  const Picture* Image(std::string_view path);
  // A white placeholder shape drawn at exactly this size, so that it is copied
  // without scaling; very large ones come from one shared size and are scaled.
  // The colour and its opacity are baked in: a tinted or faded copy is far slower in
  // the software renderer than one that blends the texture's own alpha.
  const Texture& Shape(PlaceholderShape shape, int w, int h, engine::Color tint);
  // Drops the shapes that were not drawn for a while.
  void EndFrame();
  // In canvas pixels: a frame drawn finer than the canvas reports its canvas size.
  std::optional<PixelSize> ImageSize(std::string_view path);
  // Where a pivot-placed frame stands, as a fraction of it from its bottom-left corner.
  std::optional<engine::Vec2> ImagePivot(std::string_view path);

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
  std::optional<Picture> LoadFile(const std::filesystem::path& file);
  std::optional<Picture> LoadFrame(const AtlasFrame& frame);
  const Texture* Sheet(int index);

  SDL_Renderer* renderer_;
  std::filesystem::path artRoot_;
  ArtAtlas atlas_;
  std::vector<std::optional<Texture>> sheets_;  // by atlas sheet; loaded on first use
  std::vector<bool> sheetTried_;
  std::map<std::string, std::optional<Picture>, std::less<>> images_;
  std::map<std::tuple<PlaceholderShape, int, int, uint32_t>, CachedShape> shapes_;
  int64_t frame_ = 0;
};

}  // namespace video
