/*
 * Turns an image's fields into one draw item, with the source rectangle cut to the filled share.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetDraw.h"

namespace ui {

void Image::SetFillAmount(float amount) {
  // NaN has to be caught here because clamp would let it through; the old fill stays.
  if (!std::isnan(amount)) fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::AppendDraw(WidgetDraw& draw) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  auto box = draw.ToDraw(*rt);
  if (!box) return;
  video::DrawItem item;
  item.kind = sprite.empty() ? video::DrawKind::Rect : video::DrawKind::Sprite;
  item.rect = *box;
  item.color = video::Modulate(color, tint);
  item.sprite = sprite;
  item.flipX = object().lossyScale().x < 0;
  if (type == ImageType::Filled) {
    float f = fillAmount_;
    if (f <= 0) return;
    // Source y runs downwards, so a fill from the bottom begins at 1 - f: an amount of 0.25 gives
    // y 0.75, height 0.25.
    if (fillMethod == FillMethod::Horizontal)
      item.source = fillOrigin == 0 ? video::DrawRect{0, 0, f, 1} : video::DrawRect{1 - f, 0, f, 1};
    else
      item.source = fillOrigin == 0 ? video::DrawRect{0, 1 - f, 1, f} : video::DrawRect{0, 0, 1, f};
  }
  draw.Add(std::move(item));
}

}  // namespace ui
