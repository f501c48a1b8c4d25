/*
 * Looks the rectangle up on the graphic's own object at each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform* Graphic::rectTransform() const {
  return object().GetComponent<RectTransform>();
}

}  // namespace ui
