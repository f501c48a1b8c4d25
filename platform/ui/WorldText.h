#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/video/DrawList.h"

namespace ui {

// A text standing in the world at its object's position (damage numbers), drawn
// in the world's sorting order, centred in a box of the given size.
class WorldText final : public engine::Component {
 public:
  std::string text;
  float fontSize = 0.4f;    // world units
  engine::Vec2 size{4, 1};  // world units, centred on the object
  engine::Color color;      // multiplied into every run; a is the opacity
  video::HAlign hAlign = video::HAlign::Center;
  video::VAlign vAlign = video::VAlign::Middle;
  bool richText = true;
  std::optional<engine::Color> outlineColor;
  float outlineWidth = 0.03f;  // world units
  // Corner colours top-left, top-right, bottom-left, bottom-right; drawn as a
  // vertical gradient from the top pair to the bottom pair.
  std::optional<std::array<engine::Color, 4>> gradient;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  void SetText(std::string t) { text = std::move(t); }
  void SetColor(engine::Color c) { color = c; }
  void SetAlpha(float a) { color.a = a; }
};

}  // namespace ui
