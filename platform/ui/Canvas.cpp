#include "platform/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/Screen.h"

namespace ui {
namespace {

void SyncSubtree(engine::Object& o) {
  if (!o.activeSelf()) return;
  if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
  for (auto& child : o.children()) SyncSubtree(*child);
}

}  // namespace

float Canvas::scaleFactor() const {
  return std::min(video::kScreenWidth / kReferenceWidth, video::kScreenHeight / kReferenceHeight);
}

void Canvas::Layout() {
  engine::Object& o = object();
  if (renderMode == RenderMode::ScreenOverlay && rootCanvas() == this) {
    float s = scaleFactor();
    o.localScale = {s, s, 1};
    o.localRotation = 0;
    o.SetPosition({video::kScreenWidth / 2.0f, video::kScreenHeight / 2.0f, 0});
    if (auto* rt = o.GetComponent<RectTransform>()) {
      rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
      rt->sizeDelta = {video::kScreenWidth / s, video::kScreenHeight / s};
    }
  }
  for (auto& child : o.children()) SyncSubtree(*child);
}

void Canvas::OnEnable() {
  shownFrame_ = world().time().frameCount;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (engine::Object* p = object().parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace ui
