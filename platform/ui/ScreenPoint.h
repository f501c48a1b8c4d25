#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace ui {

class Canvas;
class RectTransform;

// The world point a screen point stands for on a canvas: the point itself on an
// interface canvas, the main camera's view of it on a world-space one (none
// without a camera).
std::optional<engine::Vec3> ScreenToCanvasWorld(Canvas& canvas, engine::Vec2 screen);
// The screen point in a widget's own local space; none when it has no canvas.
std::optional<engine::Vec2> ScreenToLocal(const RectTransform& rect, engine::Vec2 screen);

}  // namespace ui
