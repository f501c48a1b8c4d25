/*
 * Gathers the items of a frame, dropping on arrival those that cannot be seen, and puts the rest
 * in drawing order by pass, then layer, then order.
 */
#include "platform/video/DrawList.h"

#include <algorithm>

#include "platform/video/Screen.h"

namespace video {

DrawRect DrawRect::Intersection(const DrawRect& o) const {
  float left = std::max(x, o.x), top = std::max(y, o.y);
  float right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
  // Rectangles that do not meet give a zero width or height, never a negative one.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void DrawList::Add(DrawItem item) {
  // Negated so that a NaN alpha is dropped as well.
  if (!(item.color.a > 0)) return;
  DrawRect visible{0, 0, kScreenWidth, kScreenHeight};
  if (item.clip) visible = visible.Intersection(*item.clip);
  if (visible.w <= 0 || visible.h <= 0) return;
  // Text may overflow its rectangle, so only its clip decides.
  if (item.kind == DrawKind::Text ? false : !item.rect.Intersects(visible)) return;
  items_.push_back(std::move(item));
}

void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
}

}  // namespace video
