/*
 * Takes a screen point onto a widget's canvas in the world, and from there into the widget's local
 * space.
 */
#include "platform/ui/ScreenPoint.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/Camera.h"

namespace ui {

std::optional<engine::Vec3> ScreenToCanvasWorld(Canvas& canvas, engine::Vec2 screen) {
  // The root canvas decides the mode and the depth, so a nested canvas follows it.
  Canvas* root = canvas.rootCanvas();
  if (root->renderMode == RenderMode::ScreenOverlay) return engine::Vec3(screen);
  const video::Camera* camera = video::Camera::Main(canvas.world());
  if (!camera) return std::nullopt;
  engine::Vec3 w = camera->ScreenToWorldPoint(screen);
  // The camera's point gets the root canvas's depth in place of its own.
  w.z = root->object().position().z;
  return w;
}

std::optional<engine::Vec2> ScreenToLocal(const RectTransform& rect, engine::Vec2 screen) {
  Canvas* canvas = rect.object().GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  auto world = ScreenToCanvasWorld(*canvas, screen);
  if (!world) return std::nullopt;
  return rect.object().InverseTransformPoint(*world).xy();
}

}  // namespace ui
