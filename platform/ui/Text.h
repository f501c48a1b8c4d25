#pragma once

#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/video/DrawList.h"

namespace ui {

// A text in its rectangle, with rich-text colour and size tags (RichText.h). A tagged
// run takes the tag's colour in place of the text's; opacity and tint apply to all.
// Text from outside the game goes through EscapeRichText first.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 24;  // canvas units
  video::HAlign hAlign = video::HAlign::Center;
  video::VAlign vAlign = video::VAlign::Middle;
  bool richText = true;
  bool wrap = false;
  float lineSpacing = 1;
  std::optional<engine::Color> outlineColor;
  float outlineWidth = 0;  // canvas units

  Text() { raycastTarget = false; }
  void SetText(std::string t) { text = std::move(t); }

  void AppendDraw(WidgetDraw& draw) const override;
  // The draw item of this text set in a box of draw space, at so many pixels per
  // canvas unit.
  video::DrawItem Item(const video::DrawRect& box, float pixelsPerUnit) const;
};

}  // namespace ui
