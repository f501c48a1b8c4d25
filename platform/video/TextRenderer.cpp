/*
 * Turns text items into cached SDL textures and copies them to the renderer. Drawing and measuring
 * share one layout: runs are split into pieces by face, line break and, when wrapping, by word;
 * each piece is measured, cut if it is wider than the box, and placed on a line. Measuring already
 * renders a piece's fill texture, so the draw that follows finds it in the cache. Fonts, glyph
 * answers and textures are kept between calls. EndFrame belongs at the end of each frame, because
 * its counter decides which textures count as unused.
 */
#include "platform/video/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/logging/Log.h"
#include "platform/video/Utf8.h"

namespace video {
namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 160;
constexpr int kProbeSize = 16;
constexpr int64_t kEvictEvery = 120;  // frames
constexpr int64_t kKeepUnused = 600;  // frames
// Largest distance from scale 1 at which a text is still copied unscaled: size 25 is rendered at
// 24, a scale of 1.04, and is copied as it is.
constexpr float kUnscaled = 0.12f;
constexpr size_t kMaxTextures = 4000;
constexpr int kMaxOutline = 32;  // pixels at the rendered size

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Four bytes of a colour as key text; built for every piece every frame, so plain.
void AppendColorKey(std::string& key, engine::Color c) {
  // A byte may be zero; std::string holds it like any other.
  for (float v : {c.r, c.g, c.b, c.a}) key += static_cast<char>(Byte(v));
}

// Bakes a vertical gradient into a white text surface, top row to bottom row.
void ApplyGradient(SDL_Surface* s, engine::Color top, engine::Color bottom) {
  auto* pixels = static_cast<Uint32*>(s->pixels);
  // The pitch is in bytes and can be more than the width needs, so rows are stepped by it in
  // 32-bit pixels.
  int pitch = s->pitch / 4;
  for (int y = 0; y < s->h; ++y) {
    // Dividing by h - 1 gives the last row exactly the bottom colour; a single row takes the top
    // colour instead of dividing by zero.
    engine::Color c = Lerp(top, bottom, s->h > 1 ? static_cast<float>(y) / (s->h - 1) : 0);
    for (int x = 0; x < s->w; ++x) {
      Uint32& p = pixels[y * pitch + x];
      Uint8 r, g, b, a;
      SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
      // Multiplied into what is there, alpha included, so the smoothed glyph edges stay smooth.
      p = SDL_MapRGBA(s->format, static_cast<Uint8>(r * c.r), static_cast<Uint8>(g * c.g),
                      static_cast<Uint8>(b * c.b), static_cast<Uint8>(a * c.a));
    }
  }
}

}  // namespace

// One stretch of one run set in one face, measured.
struct TextRenderer::Piece {
  int face = kLatin;
  std::string text;
  // Points into the item's runs, so a piece must not outlive the item it was split from.
  const TextRun* run = nullptr;
  bool lineBreak = false;  // ends its line
  int px = 0;              // rendered size
  float scale = 1;         // drawn size / rendered size
  // In canvas pixels, with scale already applied.
  float w = 0, h = 0, ascent = 0;
};

struct TextRenderer::Line {
  std::vector<Piece> pieces;
  float width = 0, height = 0, ascent = 0;
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFiles files)
    : renderer_(renderer), files_(std::move(files)) {}

TextRenderer::~TextRenderer() {
  // Needs the renderer and SDL_ttf still running, so the owner must destroy this object before
  // closing either.
  for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

// Rounds to a whole pixel, then down to steps of 2 from 24, of 4 from 48 and of 8 from 96. So 55
// becomes 52 and 103 becomes 96; the piece's scale makes up the difference.
int TextRenderer::RenderSize(float pixels) {
  int px = static_cast<int>(std::lround(pixels));
  if (px >= 96)
    px = px / 8 * 8;
  else if (px >= 48)
    px = px / 4 * 4;
  else if (px >= 24)
    px = px / 2 * 2;
  return std::clamp(px, kMinSize, kMaxSize);
}

TTF_Font* TextRenderer::Font(int face, int px, int outline) {
  // The outline is a setting of the font object itself, so each outline width needs its own open
  // font, as each size does.
  auto key = std::make_tuple(face, px, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (!faceMissing_[face]) {
    const auto& path = face == kLatin ? files_.latin : files_.korean;
    long index = face == kLatin ? files_.latinIndex : files_.koreanIndex;
    font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), px, index);
    if (!font) {
      // One failure marks the whole face as missing: later sizes get null with no new attempt and
      // no second warning.
      faceMissing_[face] = true;
      const char* name = face == kLatin ? "Latin" : "Korean";
      if (path.empty())
        logging::Warn("video", "no {} font is installed; its texts are skipped", name);
      else
        logging::Warn("video", "cannot open the font {} ({}); its texts are skipped", path.string(),
                      TTF_GetError());
    } else if (outline > 0) {
      TTF_SetFontOutline(font, outline);
    }
  }
  fonts_[key] = font;
  return font;
}

bool TextRenderer::Provides(int face, char32_t cp) {
  auto key = std::make_pair(face, cp);
  if (auto it = provides_.find(key); it != provides_.end()) return it->second;
  // Which glyphs a face has does not depend on the size, so one small font answers for all sizes.
  // With no font the answer is no.
  TTF_Font* font = Font(face, kProbeSize, 0);
  bool yes = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  provides_[key] = yes;
  return yes;
}

int TextRenderer::FaceFor(char32_t cp, int current) {
  // Staying in the current face while it has the glyph keeps characters found in both faces from
  // splitting a piece. If neither has it, the current face is kept too.
  if (Provides(current, cp)) return current;
  int other = current == kLatin ? kKorean : kLatin;
  return Provides(other, cp) ? other : current;
}

void TextRenderer::Split(const TextRun& run, const TextStyle& style, std::vector<Piece>& out) {
  int px = RenderSize(run.size * density_);
  Piece piece;
  piece.run = &run;
  piece.px = px;
  // Carries on in the face of the previous run's last piece, so a new run does not switch face
  // without need.
  piece.face = out.empty() ? kLatin : out.back().face;
  auto flush = [&](bool lineBreak) {
    // An empty piece is kept when it ends a line, since it gives a blank line its height.
    if (!piece.text.empty() || lineBreak) {
      piece.lineBreak = lineBreak;
      out.push_back(piece);
    }
    piece.text.clear();
  };
  std::string_view text = run.text;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    if (cp == '\n') {
      flush(true);
      continue;
    }
    int face = FaceFor(cp, piece.face);
    if (face != piece.face) {
      flush(false);
      piece.face = face;
    }
    AppendUtf8(piece.text, cp);
    if (style.wrap && cp == ' ') flush(false);  // a word with its space is one piece
  }
  flush(false);
}

// Grows a part until the next code point would pass the width. With glyphs 10 wide and a width of
// 25, "abcde" becomes "ab", "cd" and "e".
std::vector<TextRenderer::Piece> TextRenderer::Cut(Piece piece, float width) {
  std::vector<Piece> out;
  TTF_Font* font = Font(piece.face, piece.px, 0);
  std::string_view text = piece.text;
  Piece part = piece;
  part.text.clear();
  part.lineBreak = false;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    char32_t cp = NextCodePoint(text, i);
    std::string longer = part.text;
    AppendUtf8(longer, cp);
    int w = 0;
    // An empty part takes its code point unmeasured, so the loop moves on even when one glyph is
    // wider than the box.
    if (font && !part.text.empty() && TTF_SizeUTF8(font, longer.c_str(), &w, nullptr) == 0 &&
        w * piece.scale > width) {
      out.push_back(part);
      part.text.clear();
      // Steps back, so the code point that did not fit opens the next part.
      i = start;
      continue;
    }
    part.text = std::move(longer);
  }
  // Only the last part inherits the line break, or every part would end its line.
  part.lineBreak = piece.lineBreak;
  out.push_back(std::move(part));
  return out;
}

std::vector<TextRenderer::Line> TextRenderer::Layout(const DrawItem& item) {
  std::vector<Piece> pieces;
  for (const TextRun& run : item.runs)
    if (run.size > 0) Split(run, item.style, pieces);
  std::vector<Line> lines(1);
  auto measure = [&](Piece& p, TTF_Font* font) {
    // The texture is made here anyway, and its width is the text's width.
    const Cached* t =
        p.text.empty() ? nullptr : Render(p, 0, item.style, Modulate(p.run->color, item.color));
    p.w = (t ? t->w : 0) * p.scale;
    p.h = TTF_FontLineSkip(font) * p.scale;
    p.ascent = TTF_FontAscent(font) * p.scale;
  };
  std::vector<Piece> placed;
  for (Piece& p : pieces) {
    TTF_Font* font = Font(p.face, p.px, 0);
    if (!font) continue;
    // Must be set before measuring, which multiplies by it. A run of size 20 at density 1.5 is
    // rendered at 30, so the scale is 0.667 and the measures come out in canvas pixels.
    p.scale = p.run->size / p.px;
    measure(p, font);
    // A word longer than a whole line (an address, a name) is broken where it must be.
    if (item.style.wrap && p.w > item.rect.w + 0.5f && item.rect.w > 0) {
      for (Piece& part : Cut(p, item.rect.w)) {
        measure(part, font);
        placed.push_back(std::move(part));
      }
    } else {
      placed.push_back(std::move(p));
    }
  }
  for (Piece& p : placed) {
    Line* line = &lines.back();
    // The first piece of a line is placed whatever its width, so wrapping makes no empty line. The
    // half pixel absorbs rounding: in a box of 100, a line of 70 still takes a piece of 30.4, but
    // one of 31 wraps.
    if (item.style.wrap && !line->pieces.empty() && line->width + p.w > item.rect.w + 0.5f)
      line = &lines.emplace_back();
    line->width += p.w;
    line->height = std::max(line->height, p.h * item.style.lineSpacing);
    line->ascent = std::max(line->ascent, p.ascent);
    bool lineBreak = p.lineBreak;
    line->pieces.push_back(std::move(p));
    // A text that ends in a line break leaves a last line with no pieces and no height, which adds
    // nothing to the total.
    if (lineBreak) lines.emplace_back();
  }
  return lines;
}

const TextRenderer::Cached* TextRenderer::Render(const Piece& piece, int outline,
                                                 const TextStyle& style, engine::Color color) {
  std::string key;
  key.reserve(piece.text.size() + 20);
  key += static_cast<char>('0' + piece.face);
  // Size and outline are capped at 160 and 32, so each fits in one byte without two values sharing
  // a key.
  key += static_cast<char>(piece.px);
  key += static_cast<char>(outline);
  // The opacity is fixed at 1 in the key because it is applied at drawing time; a fade therefore
  // reuses one texture.
  AppendColorKey(key, {color.r, color.g, color.b, 1});
  bool gradient = style.gradient && outline == 0;
  if (gradient) {
    AppendColorKey(key, style.gradient->first);
    AppendColorKey(key, style.gradient->second);
  }
  key += ':';
  key += piece.text;
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    TTF_Font* font = Font(piece.face, piece.px, outline);
    SDL_Surface* s =
        font ? TTF_RenderUTF8_Blended(font, piece.text.c_str(),
                                      {Byte(color.r), Byte(color.g), Byte(color.b), 255})
             : nullptr;
    // A failed render is stored too, with a null texture, so it is not tried again while its entry
    // lasts.
    Cached c;
    if (s) {
      if (gradient) ApplyGradient(s, style.gradient->first, style.gradient->second);
      c.texture = SDL_CreateTextureFromSurface(renderer_, s);
      c.w = s->w;
      c.h = s->h;
      SDL_FreeSurface(s);
    }
    it = textures_.emplace(std::move(key), c).first;
  }
  it->second.lastUsed = frame_;
  // An unordered_map does not move its elements when it grows, so the pointer holds until EndFrame
  // drops the entry.
  return it->second.texture ? &it->second : nullptr;
}

void TextRenderer::Copy(SDL_Texture* texture, int w, int h, float x, float y, float scale) {
  // Close to its rendered size a text is copied pixel for pixel: a scaled copy
  // costs the software renderer many times more and looks no better.
  if (density_ == 1 && std::fabs(scale - 1) < kUnscaled) {
    // At density 1 whole canvas pixels are window pixels. The texture keeps its own width here,
    // while the layout counted the scaled one.
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    return;
  }
  SDL_FRect dst{x, y, w * scale, h * scale};
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void TextRenderer::DrawPiece(const Piece& piece, float x, float y, const DrawItem& item) {
  if (piece.text.empty()) return;
  // Drawn before the fill, which then covers the inner part of the outline.
  if (item.style.outline && item.style.outlineWidth > 0) {
    // Converts the width from drawn to rendered pixels: 2 at a scale of 0.5 becomes 4. A thin
    // outline still gets one pixel.
    int outline = std::clamp(static_cast<int>(std::lround(item.style.outlineWidth / piece.scale)),
                             1, kMaxOutline);
    engine::Color c = *item.style.outline;
    if (const Cached* o = Render(piece, outline, item.style, c)) {
      // Set before each copy, because the cached texture is shared and keeps the last opacity
      // given to it.
      SDL_SetTextureAlphaMod(o->texture, Byte(c.a * item.color.a));
      // The outlined texture has that margin on its left and top, so it is shifted back to line up
      // with the fill.
      float off = outline * piece.scale;
      Copy(o->texture, o->w, o->h, x - off, y - off, piece.scale);
    }
  }
  engine::Color c = Modulate(piece.run->color, item.color);
  if (const Cached* t = Render(piece, 0, item.style, c)) {
    SDL_SetTextureAlphaMod(t->texture, Byte(c.a));
    Copy(t->texture, t->w, t->h, x, y, piece.scale);
  }
}

void TextRenderer::Draw(const DrawItem& item) {
  std::vector<Line> lines = Layout(item);
  float total = 0;
  for (const Line& l : lines) total += l.height;
  const DrawRect& r = item.rect;
  // Text taller than its box is not clipped here: a total of 30 centred in a height of 20 starts 5
  // above the box.
  float y = item.style.vAlign == VAlign::Top      ? r.y
            : item.style.vAlign == VAlign::Bottom ? r.Bottom() - total
                                                  : r.y + (r.h - total) / 2;
  for (const Line& line : lines) {
    float x = item.style.hAlign == HAlign::Left    ? r.x
              : item.style.hAlign == HAlign::Right ? r.Right() - line.width
                                                   : r.x + (r.w - line.width) / 2;
    for (const Piece& p : line.pieces) {
      // Puts the pieces on one baseline: in a line with ascent 20, a piece with ascent 14 starts 6
      // lower.
      DrawPiece(p, x, y + line.ascent - p.ascent, item);
      x += p.w;
    }
    y += line.height;
  }
}

TextRenderer::Extent TextRenderer::Measure(const DrawItem& item) {
  Extent extent;
  for (const Line& line : Layout(item)) {
    extent.width = std::max(extent.width, line.width);
    extent.height += line.height;
  }
  return extent;
}

void TextRenderer::DrawLabel(std::string_view text, const DrawRect& box, engine::Color color) {
  if (text.empty() || box.w <= 0 || box.h <= 0) return;
  DrawItem item;
  item.kind = DrawKind::Text;
  item.rect = box;
  // Fit the label in the box: a glyph is about 0.6 of the size wide.
  float size = std::min(box.h * 0.3f, box.w / (0.62f * static_cast<float>(CodePointCount(text))));
  // A box of 100 x 100 with 8 characters gives the smaller of 30 and 20.2. The floor of 6 means a
  // label in a tiny box can be larger than the box.
  item.runs.push_back({std::string(text), color, std::max(size, 6.0f)});
  Draw(item);
}

void TextRenderer::EndFrame() {
  ++frame_;
  // Colours are baked in, so a text whose colour changes every frame makes a new
  // texture every frame: past the cap, whatever was not drawn just now goes.
  bool full = textures_.size() > kMaxTextures;
  // Sweeps run every 120 frames, so a texture goes 601 to 720 frames after its last use unless the
  // cap is passed.
  if (!full && frame_ % kEvictEvery != 0) return;
  // The counter has already moved on, so a texture used in the frame just ended has age 1 and
  // survives even the strict sweep.
  int64_t keep = full ? 1 : kKeepUnused;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace video
