#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/video/DrawList.h"
#include "platform/video/FontFiles.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace video {

// Draws text items through SDL2_ttf. Each stretch of text is rendered once in its
// colour (tinting at draw time is far slower in the software renderer) and kept;
// textures unused for a while are dropped, so ever-changing texts (damage
// numbers) cannot pile up.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontFiles files);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void Draw(const DrawItem& item);
  // The room a text item takes as it is drawn: its widest line and all its lines.
  struct Extent {
    float width = 0, height = 0;
  };
  Extent Measure(const DrawItem& item);
  // A single centred line, for placeholder labels.
  void DrawLabel(std::string_view text, const DrawRect& box, engine::Color color);
  void EndFrame();
  size_t cachedTextures() const { return textures_.size(); }
  // Window pixels per canvas pixel: texts are set at the size they appear at, so that
  // they stay sharp on a high-density display or in a large window.
  void SetDensity(float density) { density_ = density; }

  // Sizes are rendered at a few steps and scaled from there, which bounds the number
  // of open fonts while texts grow and shrink.
  static int RenderSize(float pixels);

 private:
  enum Face { kLatin = 0, kKorean = 1 };
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
  };
  struct Piece;
  struct Line;

  TTF_Font* Font(int face, int px, int outline);
  bool Provides(int face, char32_t cp);
  int FaceFor(char32_t cp, int current);
  // The piece rendered in one colour (its opacity is applied when drawn).
  const Cached* Render(const Piece& piece, int outline, const TextStyle& style,
                       engine::Color color);
  void Split(const TextRun& run, const TextStyle& style, std::vector<Piece>& out);
  // A piece wider than a whole line, cut into pieces that fit, code point by code point.
  std::vector<Piece> Cut(Piece piece, float width);
  std::vector<Line> Layout(const DrawItem& item);
  void DrawPiece(const Piece& piece, float x, float y, const DrawItem& item);
  void Copy(SDL_Texture* texture, int w, int h, float x, float y, float scale);

  SDL_Renderer* renderer_;
  FontFiles files_;
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
  std::map<std::pair<int, char32_t>, bool> provides_;
  std::unordered_map<std::string, Cached> textures_;
  bool faceMissing_[2] = {false, false};
  float density_ = 1;
  int64_t frame_ = 0;
};

}  // namespace video
