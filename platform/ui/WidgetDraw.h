#pragma once

#include <optional>

#include "platform/video/DrawList.h"
#include "platform/video/Video.h"

namespace ui {

class Canvas;
class RectTransform;

// What a widget needs to add its draw items: where its canvas is drawn and how
// canvas units turn into canvas pixels.
struct WidgetDraw {
  video::DrawContext& context;
  const Canvas& canvas;
  std::optional<video::DrawRect> clip;
  int pass = 0, layer = 0, order = 0;

  bool worldSpace() const;
  // The draw-space box around a widget's rectangle; none when a world-space canvas
  // has no camera to be seen through.
  std::optional<video::DrawRect> ToDraw(const RectTransform& rect) const;
  // Canvas pixels per canvas unit, vertically, at a widget.
  float PixelsPerUnit(const RectTransform& rect) const;
  // Fills in the sort key and clip, and adds the item.
  void Add(video::DrawItem item) const;
};

// Adds every shown canvas and world text of the world to the frame's list.
void AppendWidgets(video::DrawContext& context);
// Makes a Video draw the widgets.
void AttachDrawing(video::Video& video);

}  // namespace ui
