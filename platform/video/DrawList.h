#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/video/Sprite.h"

namespace video {

// Colours multiply channel by channel: a tint over a colour, alpha over alpha.
inline engine::Color Modulate(engine::Color a, engine::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A rectangle in draw space: canvas pixels, origin top-left, y downwards.
struct DrawRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DrawRect&) const = default;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Intersects(const DrawRect& o) const {
    return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
  }
  DrawRect Intersection(const DrawRect& o) const;
};

// One stretch of text drawn in one colour and size.
struct TextRun {
  std::string text;
  engine::Color color;
  float size = 0;  // pixels
  bool operator==(const TextRun&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// What the text of a draw item looks like beyond its runs.
struct TextStyle {
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  float lineSpacing = 1.0f;  // times the line height
  bool wrap = false;         // break lines at spaces to fit the rectangle's width
  std::optional<engine::Color> outline;
  float outlineWidth = 0;  // pixels
  // Vertical gradient multiplied into the run colours: top, then bottom.
  std::optional<std::pair<engine::Color, engine::Color>> gradient;
};

enum class DrawKind { Rect, Sprite, Text };

// One thing to draw. Items are drawn in list order after DrawList::Sort.
struct DrawItem {
  DrawKind kind = DrawKind::Rect;
  DrawRect rect;
  engine::Color color;  // tint and alpha; for text, multiplied into every run
  Sprite sprite;        // Sprite items
  bool flipX = false;
  std::optional<DrawRect> clip;
  // Filled images show only part of the sprite: the source part, 0 to 1 of its width
  // and height from the top-left corner.
  DrawRect source{0, 0, 1, 1};
  std::vector<TextRun> runs;  // Text items
  TextStyle style;

  // Sort key: world items first by sorting layer and order, then interface canvases
  // by their sort order. Items with equal keys keep the order they were added in.
  int pass = 0;  // 0 world, 1 interface
  int layer = 0;
  int order = 0;
};

class DrawList {
 public:
  static constexpr int kWorldPass = 0;
  static constexpr int kInterfacePass = 1;

  void Clear() { items_.clear(); }
  // Adds an item unless it lies wholly outside the canvas (or its clip) or is invisible.
  void Add(DrawItem item);
  void Sort();
  const std::vector<DrawItem>& items() const { return items_; }
  // The colour of the canvas behind everything: the camera's background.
  engine::Color clearColor{0, 0, 0, 1};
  size_t size() const { return items_.size(); }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace video
