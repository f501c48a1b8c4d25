/*
 * Maps world units to canvas pixels and back through one scale, pixelsPerUnit, with the position
 * of the camera's object at the canvas centre, and picks the camera to view a world with. Main
 * answers from the shared main_ while that camera still qualifies, and otherwise has Search walk
 * the world's objects.
 */
#include "platform/video/Camera.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/video/Screen.h"

namespace video {

float Camera::aspect() const {
  return static_cast<float>(kScreenWidth) / kScreenHeight;
}

float Camera::halfWidth() const {
  return orthographicSize * aspect();
}

float Camera::pixelsPerUnit() const {
  // At the default size of 2.866 this is 720 / 5.732, about 125.6 pixels a unit. A size of zero or
  // less gives 0, which ScreenToWorldPoint tests before dividing.
  return orthographicSize > 0 ? kScreenHeight / (2 * orthographicSize) : 0;
}

engine::Vec3 Camera::WorldToScreenPoint(engine::Vec3 world) const {
  engine::Vec3 eye = object().position();
  float ppu = pixelsPerUnit();
  return {(world.x - eye.x) * ppu + kScreenWidth / 2.0f,
          (world.y - eye.y) * ppu + kScreenHeight / 2.0f, world.z - eye.z};
}

engine::Vec3 Camera::ScreenToWorldPoint(engine::Vec3 screen) const {
  engine::Vec3 eye = object().position();
  float ppu = pixelsPerUnit();
  if (ppu == 0) return eye;
  return {(screen.x - kScreenWidth / 2.0f) / ppu + eye.x,
          (screen.y - kScreenHeight / 2.0f) / ppu + eye.y, eye.z + screen.z};
}

engine::Vec2 Camera::WorldToDraw(engine::Vec3 world) const {
  engine::Vec3 s = WorldToScreenPoint(world);
  // A point 100 pixels above the centre is at y 460 on screen and 260 here.
  return {s.x, kScreenHeight - s.y};
}

Camera* Camera::Main(const engine::World& world) {
  if (Camera* kept = main_.Get(); kept && &kept->world() == &world && kept->isActiveAndEnabled() &&
                                  kept->object().tag == "MainCamera")
    return kept;
  main_.Reset();
  Camera* found = Search(world);
  // An untagged fallback is not kept, so a camera tagged later is found by the next call.
  if (found && found->object().tag == "MainCamera") main_ = found->ref<Camera>();
  return found;
}

Camera* Camera::Search(const engine::World& world) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  world.VisitObjects([&](engine::Object& o) {
    using Visit = engine::World::Visit;
    if (!o.activeInHierarchy()) return Visit::kOver;  // and all below it
    for (const auto& component : o.components()) {
      Camera* c = engine::ExactCast<Camera>(component.get());
      if (!c || c->destroyed() || !c->enabled()) continue;
      if (!first) first = c;
      if (o.tag == "MainCamera") {
        tagged = c;
        return Visit::kStop;
      }
    }
    return Visit::kInto;
  });
  return tagged ? tagged : first;
}

}  // namespace video
