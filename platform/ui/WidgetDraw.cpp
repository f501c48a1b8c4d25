/*
 * Turns the shown canvases and world texts into draw items for one frame. AppendWidgets,
 * registered as a source by AttachDrawing, handles the root canvases first and then walks the
 * world's objects for WorldText. For each canvas one WidgetDraw carries the sort key and the
 * current clip; a graphic such as Text measures its rectangle with ToDraw and hands its item to
 * Add, which stamps those values on it. World texts do without a WidgetDraw and fill in their own
 * sort key.
 */
#include "platform/ui/WidgetDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/WorldText.h"
#include "platform/video/Camera.h"
#include "platform/video/Screen.h"

namespace ui {
namespace {

engine::Color Average(engine::Color a, engine::Color b) {
  return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
}

engine::Vec2 ToDrawPoint(const WidgetDraw& d, engine::Vec3 world) {
  // World y grows upwards and draw y downwards, so a y of 0 lands at kScreenHeight, the bottom
  // edge.
  if (!d.worldSpace()) return {world.x, video::kScreenHeight - world.y};
  return d.context.camera->WorldToDraw(world);
}

void AppendCanvas(video::DrawContext& context, Canvas& canvas) {
  bool world = canvas.renderMode == RenderMode::WorldSpace;
  if (world && !context.camera) return;
  WidgetDraw draw{context, canvas, std::nullopt};
  draw.pass = world ? video::DrawList::kWorldPass : video::DrawList::kInterfacePass;
  // A world canvas is keyed by its named layer, then its sortingOrder. Any other canvas puts its
  // sortingOrder in the layer's slot and leaves order at 0.
  draw.layer = world ? context.layers.Index(canvas.sortingLayer) : canvas.sortingOrder;
  draw.order = world ? canvas.sortingOrder : 0;
  VisitCanvas(canvas, [&](Graphic& g, const Clips& clips) {
    // The same draw serves all graphics of the canvas, so the clip left by the previous one has to
    // go first.
    draw.clip.reset();
    for (const RectTransform* c : clips) {
      auto box = draw.ToDraw(*c);
      if (!box) continue;
      // Nested clips narrow each other: x from 0 to 100 and x from 50 to 150 leave 50 to 100.
      draw.clip = draw.clip ? draw.clip->Intersection(*box) : *box;
    }
    g.AppendDraw(draw);
  });
}

void AppendWorldText(video::DrawContext& context, const WorldText& t) {
  const engine::Object& o = t.object();
  engine::Vec3 scale = o.lossyScale();
  // Absolute values keep the box and the font size from turning negative on a mirrored object.
  float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  engine::Vec3 centre = o.position();
  float ppu = context.camera->pixelsPerUnit();
  engine::Vec2 topLeft = context.camera->WorldToDraw(
      {centre.x - t.size.x * sx / 2, centre.y + t.size.y * sy / 2, centre.z});
  video::DrawItem item;
  item.kind = video::DrawKind::Text;
  item.rect = {topLeft.x, topLeft.y, t.size.x * sx * ppu, t.size.y * sy * ppu};
  item.color = t.color;
  item.runs = t.richText ? ParseRichText(t.text, {1, 1, 1, 1}, t.fontSize)
                         : std::vector<video::TextRun>{{t.text, {1, 1, 1, 1}, t.fontSize}};
  // World units become pixels: at scale 2 and 100 pixels per unit, a size of 0.4 gives 80.
  for (auto& run : item.runs) run.size *= sy * ppu;
  item.style.hAlign = t.hAlign;
  item.style.vAlign = t.vAlign;
  if (t.outlineColor && t.outlineWidth > 0) {
    item.style.outline = t.outlineColor;
    item.style.outlineWidth = t.outlineWidth * sy * ppu;
  }
  if (t.gradient) {
    const auto& g = *t.gradient;
    item.style.gradient = std::make_pair(Average(g[0], g[1]), Average(g[2], g[3]));
  }
  item.pass = video::DrawList::kWorldPass;
  item.layer = context.layers.Index(t.sortingLayer);
  item.order = t.sortingOrder;
  context.list.Add(std::move(item));
}

}  // namespace

bool WidgetDraw::worldSpace() const {
  return canvas.renderMode == RenderMode::WorldSpace;
}

std::optional<video::DrawRect> WidgetDraw::ToDraw(const RectTransform& rect) const {
  if (worldSpace() && !context.camera) return std::nullopt;
  auto corners = rect.WorldCorners();
  // The limits start inside out so that the first corner replaces all four. Taking the extremes
  // gives an upright box even when the rectangle is turned or mirrored.
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (const engine::Vec3& c : corners) {
    engine::Vec2 p = ToDrawPoint(*this, c);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return video::DrawRect{left, top, right - left, bottom - top};
}

// Reads the camera unchecked in world space, so call it only after ToDraw has given a box, as Text
// does.
float WidgetDraw::PixelsPerUnit(const RectTransform& rect) const {
  float s = std::fabs(rect.object().lossyScale().y);
  return worldSpace() ? s * context.camera->pixelsPerUnit() : s;
}

void WidgetDraw::Add(video::DrawItem item) const {
  item.pass = pass;
  item.layer = layer;
  item.order = order;
  item.clip = clip;
  context.list.Add(std::move(item));
}

void AppendWidgets(video::DrawContext& context) {
  auto layerOf = [&](const Canvas& c) { return context.layers.Index(c.sortingLayer); };
  for (Canvas* canvas : RootCanvasesInDrawOrder(context.world, layerOf))
    AppendCanvas(context, *canvas);
  // AppendWorldText uses the camera without testing it.
  if (!context.camera) return;
  context.world.VisitObjects([&](engine::Object& o) {
    using Visit = engine::World::Visit;
    if (!o.activeInHierarchy()) return Visit::kOver;  // and all below it
    for (auto& c : o.components())
      if (auto* t = engine::ExactCast<WorldText>(c.get()); t && t->isActiveAndEnabled())
        AppendWorldText(context, *t);
    return Visit::kInto;
  });
}

void AttachDrawing(video::Video& video) {
  video.AddSource(AppendWidgets);
}

}  // namespace ui
