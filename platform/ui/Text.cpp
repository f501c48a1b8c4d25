#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/WidgetDraw.h"

namespace ui {

void Text::AppendDraw(WidgetDraw& draw) const {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  auto box = draw.ToDraw(*rt);
  if (!box) return;
  draw.Add(Item(*box, draw.PixelsPerUnit(*rt)));
}

video::DrawItem Text::Item(const video::DrawRect& box, float pixelsPerUnit) const {
  video::DrawItem item;
  item.kind = video::DrawKind::Text;
  item.rect = box;
  // A colour tag shows its own colour, not one darkened by the text's: the text's colour
  // is that of the untagged runs, while its opacity and a button's tint cover them all.
  const engine::Color base{color.r, color.g, color.b, 1};
  item.color = video::Modulate({1, 1, 1, color.a}, tint);
  item.runs = richText ? ParseRichText(text, base, fontSize)
                       : std::vector<video::TextRun>{{text, base, fontSize}};
  // Sizes are written in canvas units, tags included.
  for (auto& run : item.runs) run.size *= pixelsPerUnit;
  item.style.hAlign = hAlign;
  item.style.vAlign = vAlign;
  item.style.wrap = wrap;
  item.style.lineSpacing = lineSpacing;
  if (outlineColor && outlineWidth > 0) {
    item.style.outline = outlineColor;
    item.style.outlineWidth = outlineWidth * pixelsPerUnit;
  }
  return item;
}

}  // namespace ui
