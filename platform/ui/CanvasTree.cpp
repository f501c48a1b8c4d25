#include "platform/ui/CanvasTree.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Selectable.h"

namespace ui {
namespace {

// What one object carries, found in one pass over its components (this runs for
// every widget in every frame, twice when a pointer is pressed).
struct Parts {
  const Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  ScrollList* list = nullptr;
  std::vector<Selectable*> selectables;
  std::vector<Graphic*> graphics;
};

void Classify(const engine::Object& o, Parts& parts) {
  for (auto& owned : o.components()) {
    engine::Component* c = owned.get();
    if (c->destroyed()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c))
      parts.graphics.push_back(g);
    else if (auto* r = dynamic_cast<RectTransform*>(c))
      parts.rect = parts.rect ? parts.rect : r;
    else if (auto* s = dynamic_cast<Selectable*>(c))
      parts.selectables.push_back(s);
    else if (auto* k = dynamic_cast<Canvas*>(c))
      parts.canvas = parts.canvas ? parts.canvas : k;
    else if (auto* l = dynamic_cast<ScrollList*>(c))
      parts.list = parts.list ? parts.list : l;
  }
}

void VisitObject(engine::Object& o, const Canvas& root, Clips& clips, Parts& parts,
                 const std::function<void(Graphic&, const Clips&)>& visit) {
  if (!o.activeSelf()) return;
  parts.canvas = nullptr;
  parts.rect = nullptr;
  parts.list = nullptr;
  parts.selectables.clear();
  parts.graphics.clear();
  Classify(o, parts);
  if (parts.canvas && parts.canvas != &root && !parts.canvas->enabled()) return;
  if (parts.rect) parts.rect->Sync();
  for (Selectable* s : parts.selectables)
    if (s->enabled()) s->ApplyTint();
  ScrollList* list = parts.list && parts.list->enabled() ? parts.list : nullptr;
  if (list) list->Arrange();
  for (Graphic* g : parts.graphics)
    if (g->enabled()) visit(*g, clips);
  const RectTransform* viewport = list ? parts.rect : nullptr;
  if (viewport) clips.push_back(viewport);
  // The parts are reused by the children: nothing of them is read after this.
  for (auto& child : o.children()) VisitObject(*child, root, clips, parts, visit);
  if (viewport) clips.pop_back();
}

}  // namespace

void VisitCanvas(Canvas& root, const std::function<void(Graphic&, const Clips&)>& visit) {
  root.Layout();
  Clips clips;
  Parts parts;
  VisitObject(root.object(), root, clips, parts, visit);
}

std::vector<Canvas*> RootCanvasesInDrawOrder(const engine::World& world,
                                             const std::function<int(const Canvas&)>& layerIndex) {
  return InDrawOrder(RootCanvasesInHierarchyOrder(world), layerIndex);
}

std::vector<Canvas*> RootCanvasesInHierarchyOrder(const engine::World& world) {
  std::vector<Canvas*> roots;
  // Below an inactive object all is inactive, and below a canvas every canvas has that
  // one (or one above it) for its root: neither subtree can hold a root canvas.
  world.VisitObjects([&](engine::Object& o) {
    using Visit = engine::World::Visit;
    if (!o.activeInHierarchy()) return Visit::kOver;
    const std::vector<Canvas*> canvases = o.GetComponents<Canvas>();
    for (Canvas* c : canvases)
      if (c->enabled() && c->rootCanvas() == c) roots.push_back(c);
    return canvases.empty() ? Visit::kInto : Visit::kOver;
  });
  return roots;
}

std::vector<Canvas*> InDrawOrder(const std::vector<Canvas*>& roots,
                                 const std::function<int(const Canvas&)>& layerIndex) {
  struct Entry {
    Canvas* canvas;
    int pass, layer;
    int64_t order;
  };
  std::vector<Entry> entries;
  entries.reserve(roots.size());
  for (Canvas* c : roots) {
    bool overlay = c->renderMode == RenderMode::ScreenOverlay;
    entries.push_back({c, overlay ? 1 : 0, overlay ? c->sortingOrder : layerIndex(*c),
                       overlay ? c->shownFrame() : c->sortingOrder});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  std::vector<Canvas*> out;
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

}  // namespace ui
