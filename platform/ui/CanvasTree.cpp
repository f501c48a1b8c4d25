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

void VisitObject(engine::Object& o, const Canvas& root, Clips& clips,
                 const std::function<void(Graphic&, const Clips&)>& visit) {
  if (!o.activeSelf()) return;
  if (auto* nested = o.GetComponent<Canvas>(); nested && nested != &root && !nested->enabled())
    return;
  if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
  for (auto* s : o.GetComponents<Selectable>())
    if (s->enabled()) s->ApplyTint();
  ScrollList* list = o.GetComponent<ScrollList>();
  if (list && list->enabled()) list->Arrange();
  for (auto* g : o.GetComponents<Graphic>())
    if (g->enabled()) visit(*g, clips);
  bool clipping = list && list->enabled() && list->rectTransform();
  if (clipping) clips.push_back(list->rectTransform());
  for (auto& child : o.children()) VisitObject(*child, root, clips, visit);
  if (clipping) clips.pop_back();
}

}  // namespace

void VisitCanvas(Canvas& root, const std::function<void(Graphic&, const Clips&)>& visit) {
  root.Layout();
  Clips clips;
  VisitObject(root.object(), root, clips, visit);
}

std::vector<Canvas*> RootCanvasesInDrawOrder(const engine::World& world,
                                             const std::function<int(const Canvas&)>& layerIndex) {
  struct Entry {
    Canvas* canvas;
    int pass, layer, order;
  };
  std::vector<Entry> entries;
  world.ForEachObject([&](engine::Object& o) {
    if (!o.activeInHierarchy()) return true;
    for (Canvas* c : o.GetComponents<Canvas>()) {
      if (!c->enabled() || c->rootCanvas() != c) continue;
      bool overlay = c->renderMode == RenderMode::ScreenOverlay;
      entries.push_back({c, overlay ? 1 : 0, overlay ? c->sortingOrder : layerIndex(*c),
                         overlay ? 0 : c->sortingOrder});
    }
    return true;
  });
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
